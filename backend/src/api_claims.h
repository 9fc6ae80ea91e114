// Who is calling: a project token (the session's access token or an API key) verified and turned
// into the database role and claims that row-level security reads, and a transaction opened as
// that caller. REST, realtime, storage and functions share it.
#pragma once

#include <boost/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "jwt.h"
#include "pg.h"

namespace rimbawan {

struct Caller {
  std::string role;  // anon, authenticated or service_role
  boost::json::object claims;

  std::string sub() const;
  // Seconds since the epoch; 0 when the token carries no expiry.
  long long expires() const;
};

long long nowSeconds();

// Verifies the token and checks its role; a token without a role is anonymous.
std::variant<Caller, JwtFailure> callerFromToken(std::string_view token, const std::string& secret);

// "Bearer <token>" from the Authorization header (the scheme in any case), else the apikey
// header; empty when neither.
std::string requestToken(std::string_view authorization, std::string_view apikey);

// Transaction-local settings as (name, value) pairs.
using Settings = std::vector<std::pair<std::string, std::string>>;

// The statements that open a transaction as the caller: the begin, then one statement setting
// the search path, role, request.jwt.claims, the per-claim settings older policies read, and
// `extra` after them. Callers may send more statements in the same round trip.
std::vector<PgStatement> beginStatements(const Caller& caller, bool readOnly,
                                         const Settings& extra = {});

// Opens a transaction on db running as the caller, in one round trip.
void beginAs(PgConnection& db, const Caller& caller, bool readOnly);

}  // namespace rimbawan
