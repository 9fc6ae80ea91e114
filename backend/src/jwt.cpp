/*
 * Signs and verifies three-part tokens of header, payload and signature, each in unpadded
 * base64url and joined by dots. Verification goes from the outside in: shape, encoding, algorithm,
 * signature, and only then the payload and its time claims. Claims are therefore not parsed before
 * the signature has matched. Failures come back as a JwtFailure value, not as an exception.
 */
#include "jwt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace rimbawan {

namespace json = boost::json;

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Seconds of clock difference tolerated in either direction.
constexpr long long kSkew = 30;

std::string hmacSha256(std::string_view key, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(), &len);
  return std::string(reinterpret_cast<char*>(out.data()), len);
}

}  // namespace

// Collects bits in acc and emits a character for every six. The byte "a" (01100001) gives 011000,
// "Y", and the two bits left are padded with zeros to 010000, "Q", so the result is "YQ".
std::string base64urlEncode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  unsigned int acc = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    acc = (acc << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(acc >> bits) & 0x3F]);
    }
  }
  if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 0x3F]);
  return out;
}

// The reverse of base64urlEncode; when it returns false, out may hold a partial result.
bool base64urlDecode(std::string_view text, std::string& out) {
  out.clear();
  unsigned int acc = 0;
  int bits = 0;
  for (char c : text) {
    size_t v = kAlphabet.find(c);
    // Tested before npos, since "=" isn't in the alphabet but ends the text validly.
    if (c == '=') break;
    if (v == std::string_view::npos) return false;
    acc = (acc << 6) | static_cast<unsigned int>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  // "YQ" leaves 4 of its 12 bits over, which is padding. Six left over means a lone last character
  // that can't complete a byte.
  return bits < 6;
}

std::string signJwt(const json::object& claims, const std::string& secret) {
  std::string input = base64urlEncode(R"({"alg":"HS256","typ":"JWT"})") + "." +
                      base64urlEncode(json::serialize(claims));
  return input + "." + base64urlEncode(hmacSha256(secret, input));
}

// Returns the claims or a failure; now is in Unix seconds, like the time claims.
JwtResult verifyJwt(std::string_view token, const std::string& secret, long long now) {
  size_t first = token.find('.');
  size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
    size_t parts = 1;
    // One more than the number of dots, so "a.b" reports 2 parts.
    for (char c : token) parts += c == '.';
    return JwtFailure{"decode", "Expected 3 parts in JWT; got " + std::to_string(parts)};
  }
  std::string header, payload, signature;
  if (!base64urlDecode(token.substr(0, first), header) ||
      !base64urlDecode(token.substr(first + 1, second - first - 1), payload) ||
      !base64urlDecode(token.substr(second + 1), signature)) {
    return JwtFailure{"decode", "JWT cryptographic operation failed"};
  }
  boost::system::error_code ec;
  json::value h = json::parse(header, ec);
  if (ec || !h.is_object()) return JwtFailure{"decode", "JWT cryptographic operation failed"};
  const json::value* alg = h.as_object().if_contains("alg");
  // Only our own algorithm: "none" and every asymmetric algorithm are refused outright.
  if (alg == nullptr || !alg->is_string() || alg->as_string() != "HS256") {
    return JwtFailure{"decode", "Wrong or unsupported encoding algorithm"};
  }
  // The MAC covers the encoded text before the second dot, exactly as signJwt built it, not the
  // decoded JSON.
  std::string expected = hmacSha256(secret, token.substr(0, second));
  // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
  if (expected.size() != signature.size() ||
      CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) != 0) {
    return JwtFailure{"decode", "JWT cryptographic operation failed"};
  }
  json::value p = json::parse(payload, ec);
  if (ec || !p.is_object()) return JwtFailure{"decode", "JWT cryptographic operation failed"};
  json::object& claims = p.as_object();
  // Returns false for an absent claim, whose check is then skipped: a token without exp doesn't
  // expire.
  auto number = [&](const char* key, long long& out) {
    const json::value* v = claims.if_contains(key);
    if (v == nullptr) return false;
    if (v->is_int64())
      out = v->as_int64();
    else if (v->is_uint64())
      out = static_cast<long long>(v->as_uint64());
    else if (v->is_double())
      out = static_cast<long long>(v->as_double());
    else
      return false;
    return true;
  };
  long long t = 0;
  // With exp 100 a token still passes at 130 and fails at 131. With nbf 100 it passes from 70 on.
  if (number("exp", t) && now > t + kSkew) return JwtFailure{"claims", "JWT expired"};
  if (number("nbf", t) && now + kSkew < t) return JwtFailure{"claims", "JWT not yet valid"};
  if (number("iat", t) && now + kSkew < t) return JwtFailure{"claims", "JWT issued at future"};
  return std::move(claims);
}

}  // namespace rimbawan
