#pragma once

#include <string>
#include <string_view>

namespace rimbawan::host {

// The start script with "__VERSI__" and "__PLATFORM__" replaced.
std::string startScript(std::string_view version, std::string_view platform);

// Replaces every occurrence of `placeholder` in `text`.
std::string fillTemplate(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace rimbawan::host
