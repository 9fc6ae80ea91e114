#include "api_claims.h"

#include <chrono>

namespace rimbawan {

namespace json = boost::json;

std::string Caller::sub() const {
  const json::value* v = claims.if_contains("sub");
  return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

long long Caller::expires() const {
  const json::value* v = claims.if_contains("exp");
  if (v == nullptr) return 0;
  if (v->is_int64()) return v->as_int64();
  if (v->is_uint64()) return static_cast<long long>(v->as_uint64());
  if (v->is_double()) return static_cast<long long>(v->as_double());
  return 0;
}

long long nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::variant<Caller, JwtFailure> callerFromToken(std::string_view token,
                                                 const std::string& secret) {
  JwtResult result = verifyJwt(token, secret, nowSeconds());
  if (auto* failure = std::get_if<JwtFailure>(&result)) return *failure;
  Caller c;
  c.claims = std::move(std::get<json::object>(result));
  const json::value* role = c.claims.if_contains("role");
  c.role = role && role->is_string() ? std::string(role->as_string()) : "anon";
  if (c.role != "anon" && c.role != "authenticated" && c.role != "service_role") {
    return JwtFailure{"claims", "JWT role is not allowed: " + c.role};
  }
  c.claims["role"] = c.role;
  return c;
}

std::string requestToken(std::string_view authorization, std::string_view apikey) {
  if (authorization.size() > 7 &&
      (authorization.substr(0, 7) == "Bearer " || authorization.substr(0, 7) == "bearer ")) {
    return std::string(authorization.substr(7));
  }
  return std::string(apikey);
}

void beginAs(PgConnection& db, const Caller& caller, bool readOnly) {
  db.exec(readOnly ? "begin read only" : "begin");
  std::string email;
  if (const json::value* v = caller.claims.if_contains("email"); v && v->is_string()) {
    email = std::string(v->as_string());
  }
  db.exec(
      "select set_config('search_path', 'public, extensions', true),"
      " set_config('role', $1, true), set_config('request.jwt.claims', $2, true),"
      " set_config('request.jwt.claim.sub', $3, true),"
      " set_config('request.jwt.claim.role', $1, true),"
      " set_config('request.jwt.claim.email', $4, true)",
      {caller.role, json::serialize(caller.claims), caller.sub(), email});
}

}  // namespace rimbawan
