// HS256 JSON Web Tokens: signing and strict verification (algorithm pinned, signature compared in
// constant time, time claims with 30 s of skew).
#pragma once

#include <boost/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace rimbawan {

std::string base64urlEncode(std::string_view bytes);
// Empty optional-like failure is signalled by returning false.
bool base64urlDecode(std::string_view text, std::string& out);

std::string signJwt(const boost::json::object& claims, const std::string& secret);

struct JwtFailure {
  // "decode" for malformed or badly signed tokens, "claims" for expired or otherwise invalid
  // claims.
  std::string kind;
  std::string message;
};

using JwtResult = std::variant<boost::json::object, JwtFailure>;
JwtResult verifyJwt(std::string_view token, const std::string& secret, long long nowSeconds);

}  // namespace rimbawan
