// Hex digests used for stored token hashes.
#pragma once

#include <string>
#include <string_view>

namespace rimbawan {

std::string sha256Hex(std::string_view data);
std::string sha224Hex(std::string_view data);

}  // namespace rimbawan
