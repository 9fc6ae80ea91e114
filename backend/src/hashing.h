// Digests: hex for stored token hashes, raw bytes where a protocol encodes the digest itself.
#pragma once

#include <string>
#include <string_view>

namespace rimbawan {

std::string sha256Hex(std::string_view data);
std::string sha224Hex(std::string_view data);
std::string sha256Bytes(std::string_view data);

}  // namespace rimbawan
