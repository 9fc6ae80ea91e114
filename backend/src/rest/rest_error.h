// Errors of the REST layer in the shape the client expects: {code, message, details, hint}, with
// PostgREST's status mapping for database errors.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "http.h"
#include "pg.h"
#include "rest/query.h"

namespace rimbawan::rest {

struct RestError : std::runtime_error {
  http::status status;
  std::string code;
  std::optional<std::string> details, hint;
  RestError(http::status s, std::string c, std::string message,
            std::optional<std::string> d = std::nullopt,
            std::optional<std::string> h = std::nullopt)
      : std::runtime_error(std::move(message)),
        status(s),
        code(std::move(c)),
        details(std::move(d)),
        hint(std::move(h)) {}
};

// `authenticated`: the request carried a token whose role is not the anonymous role.
http::status statusForSqlState(const std::string& sqlstate, const std::string& message,
                               bool authenticated);
RestError fromPgError(const PgError& e, bool authenticated);
// A query string or Range header that cannot be served: 400, or 416 for an empty range.
RestError queryError(const QueryError& e);
// 400 PGRST122: preferences not understood while `handling=strict` was asked for.
RestError invalidPreferences(const std::vector<std::string>& invalid);
// 406 PGRST107: no type the request accepts can be produced.
RestError unavailableMediaType(const std::string& accept);
Response errorResponse(const RestError& e);

}  // namespace rimbawan::rest
