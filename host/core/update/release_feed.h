#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/core/result.h"
#include "host/core/update/semver.h"

namespace rimbawan::host::update {

// One release as the feed describes it, with the package entry for this platform already chosen.
struct Release {
  std::string version;
  Semver semver;
  std::optional<std::string> notes;
  std::string url;
  std::string signature;  // Base64 of the package's minisign signature file
};

// The feed key of the system this program was built for, such as "linux-x86_64".
std::string currentPlatformKey();

// Reads the release document. The package entry comes from `platforms[platformKey]` when the
// feed has one, else from the top-level `url` and `signature`. A release without a package or
// without a signature for this platform is refused here, before anything is downloaded.
Result<Release> parseReleaseFeed(std::string_view json, std::string_view platformKey);

}  // namespace rimbawan::host::update
