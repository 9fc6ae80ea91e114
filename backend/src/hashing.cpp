/*
 * Computes SHA-2 digests through OpenSSL, as raw bytes or as lowercase hex built on top of them.
 */
#include "hashing.h"

#include <openssl/evp.h>

namespace rimbawan {

namespace {
// The length comes back from OpenSSL, so one buffer of the maximum size fits every algorithm.
std::string digest(const EVP_MD* md, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(data.data(), data.size(), out, &len, md, nullptr);
  return std::string(reinterpret_cast<const char*>(out), len);
}

std::string digestHex(const EVP_MD* md, std::string_view data) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  // Unsigned, so that bytes above 127 don't index kHex below zero: 0xAF gives 10 and 15, hence
  // "af".
  for (unsigned char c : digest(md, data)) {
    hex.push_back(kHex[c >> 4]);
    hex.push_back(kHex[c & 15]);
  }
  return hex;
}
}  // namespace

std::string sha256Hex(std::string_view data) { return digestHex(EVP_sha256(), data); }
std::string sha224Hex(std::string_view data) { return digestHex(EVP_sha224(), data); }
std::string sha256Bytes(std::string_view data) { return digest(EVP_sha256(), data); }

}  // namespace rimbawan
