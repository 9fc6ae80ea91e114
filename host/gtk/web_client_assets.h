#pragma once

#include "host/core/assets.h"

namespace rimbawan::host::gtk {

// The web client built into this executable (generated at build time from the client's dist).
const AssetSource& webClientAssets();

}  // namespace rimbawan::host::gtk
