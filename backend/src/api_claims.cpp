/*
 * Turns a project token into a Caller, and a Caller into the statements that open a database
 * transaction under its role. callerFromToken verifies the token, settles the role and writes it
 * back into the claims, so the role setting and the serialized claims agree. beginStatements turns
 * both into settings local to the transaction, and beginAs sends the result through one pipeline
 * call.
 */
#include "api_claims.h"

#include <strings.h>

#include <chrono>

namespace rimbawan {

namespace json = boost::json;

std::string Caller::sub() const {
  const json::value* v = claims.if_contains("sub");
  return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// Takes any of the three JSON number forms; a fraction is cut off, so 1700000000.9 gives
// 1700000000. A value that is not a number reads as 0, like a missing one.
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
  // The role ends up in the database's role setting, so a name outside these three stops here.
  if (c.role != "anon" && c.role != "authenticated" && c.role != "service_role") {
    return JwtFailure{"claims", "JWT role is not allowed: " + c.role};
  }
  c.claims["role"] = c.role;
  return c;
}

std::string requestToken(std::string_view authorization, std::string_view apikey) {
  // More than 7 characters means something follows the scheme; a bare "Bearer " falls through to
  // apikey.
  if (authorization.size() > 7 && strncasecmp(authorization.data(), "bearer ", 7) == 0) {
    return std::string(authorization.substr(7));
  }
  return std::string(apikey);
}

std::vector<PgStatement> beginStatements(const Caller& caller, bool readOnly,
                                         const Settings& extra) {
  std::string email;
  if (const json::value* v = caller.claims.if_contains("email"); v && v->is_string()) {
    email = std::string(v->as_string());
  }
  Settings settings{{"search_path", "public, extensions"},
                    {"role", caller.role},
                    {"request.jwt.claims", json::serialize(caller.claims)},
                    {"request.jwt.claim.sub", caller.sub()},
                    {"request.jwt.claim.role", caller.role},
                    {"request.jwt.claim.email", email}};
  settings.insert(settings.end(), extra.begin(), extra.end());
  std::string sql = "select true";
  PgParams values;
  for (auto& [name, value] : settings) {
    values.push_back(std::move(name));
    values.push_back(std::move(value));
    // The size is read after both pushes: the first pair gives $1 and $2, the second $3 and $4.
    // The final true limits the setting to this transaction.
    sql += ", set_config($" + std::to_string(values.size() - 1) + ", $" +
           std::to_string(values.size()) + ", true)";
  }
  return {{readOnly ? "begin isolation level read committed read only"
                    : "begin isolation level read committed",
           {}},
          {std::move(sql), std::move(values)}};
}

void beginAs(PgConnection& db, const Caller& caller, bool readOnly) {
  db.pipeline(beginStatements(caller, readOnly));
}

}  // namespace rimbawan
