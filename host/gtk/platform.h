#pragma once

namespace rimbawan::host::gtk {

// The platform name published to the web client in the desktop marker.
inline constexpr const char* kPlatform = "linux";

}  // namespace rimbawan::host::gtk
