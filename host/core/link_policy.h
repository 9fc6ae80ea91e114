#pragma once

#include <string_view>

#include "host/core/result.h"

namespace rimbawan::host {

enum class Navigation { kAllow, kDeny, kHandOff };

// Every top-level navigation of the main web view, first matching rule wins: blob:, data: and
// about: stay; the asset scheme stays; loopback http(s) stays in development builds only; other
// allowed outside schemes go to the system's default handler; everything else is refused
// silently.
Navigation decideNavigation(std::string_view url, bool development);

// A link that asks for a new window goes to the system's handler when its scheme is one of
// http, https, mailto or tel; nothing else opens a second window.
Navigation decideNewWindow(std::string_view url);

// `buka_eksternal`'s checks: an absolute address with an allowed outside scheme, or the error
// text the page receives.
Result<Done> validateExternal(std::string_view url);

}  // namespace rimbawan::host
