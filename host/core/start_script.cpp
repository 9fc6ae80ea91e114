/*
 * Fills the placeholders of the start script template, the version first and then the platform.
 */
#include "host/core/start_script.h"

namespace rimbawan::host {

std::string_view startScriptTemplate();  // generated from start_script.js

// Searching resumes after the inserted text, so a value containing the placeholder is not expanded
// again: "a" to "aa" turns "aba" into "aabaa".
std::string fillTemplate(std::string text, std::string_view placeholder, std::string_view value) {
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

std::string startScript(std::string_view version, std::string_view platform) {
  return fillTemplate(fillTemplate(std::string(startScriptTemplate()), "__VERSI__", version),
                      "__PLATFORM__", platform);
}

}  // namespace rimbawan::host
