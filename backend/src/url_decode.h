// Percent-decoding of URL parts.
#pragma once

#include <string>
#include <string_view>

namespace rimbawan {

// `plusIsSpace` for form-encoded query strings. False on a malformed escape.
bool percentDecode(std::string_view in, std::string& out, bool plusIsSpace);

}  // namespace rimbawan
