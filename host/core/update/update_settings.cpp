/*
 * Fills in the feed address and public key from build-time macros and the platform key from
 * currentPlatformKey(); other fields keep their defaults.
 */
#include "host/core/update/update_settings.h"

#include "host/core/update/release_feed.h"

namespace rimbawan::host::update {

UpdateSettings UpdateSettings::builtIn() {
  UpdateSettings s;
  s.feedUrl = RIMBAWAN_UPDATE_FEED_URL;
  s.publicKey = RIMBAWAN_UPDATE_PUBLIC_KEY;
  s.platformKey = currentPlatformKey();
  return s;
}

}  // namespace rimbawan::host::update
