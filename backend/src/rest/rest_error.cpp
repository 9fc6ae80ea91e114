/*
 * Builds RestError values from database errors, query errors, refused preferences and unacceptable
 * media types, and renders a RestError as the JSON response. The builder functions return the
 * error and leave throwing to the caller. errorResponse is the last step and relies on the status
 * and code chosen earlier to decide on the authentication challenge.
 */
#include "rest/rest_error.h"

namespace rimbawan::rest {

namespace json = boost::json;

// Order matters: exact codes are tested before the two-character classes that contain them. 25006
// gives 405 while the rest of class 25 gives 500, and 53400 gives 500 while the rest of class 53
// gives 503. A code that matches nothing ends as 400.
http::status statusForSqlState(const std::string& s, const std::string& message,
                               bool authenticated) {
  auto starts = [&](const char* p) { return s.rfind(p, 0) == 0; };
  using st = http::status;
  if (s == "23503" || s == "23505") return st::conflict;
  if (s == "42501") return authenticated ? st::forbidden : st::unauthorized;
  if (s == "42P01" || s == "42883") return st::not_found;
  if (s == "25006") return st::method_not_allowed;
  if (s == "P0001") return st::bad_request;
  // Lets SQL choose the status: PT404 becomes 404. atoi yields 0 for non-digits, so PTabc fails
  // the range check and falls through to 400.
  if (starts("PT") && s.size() == 5) {
    int code = std::atoi(s.c_str() + 2);
    if (code >= 100 && code <= 599) return static_cast<st>(code);
  }
  if (s == "53400") return st::internal_server_error;
  if (starts("08") || starts("53") || s == "57P01") return st::service_unavailable;
  if (s == "42P17" || starts("09") || starts("25") || starts("2D") || starts("38") ||
      starts("39") || starts("3B") || starts("40") || starts("54") || starts("55") ||
      starts("57") || starts("58") || starts("F0") || starts("HV") || starts("P0") ||
      starts("XX")) {
    return st::internal_server_error;
  }
  if (starts("0L") || starts("0P") || starts("28")) return st::forbidden;
  if (s == "22023" && message.find("role") != std::string::npos) return st::unauthorized;
  if (s == "21000") {
    return message.find("requires a WHERE clause") != std::string::npos ? st::bad_request
                                                                        : st::internal_server_error;
  }
  return st::bad_request;
}

RestError fromPgError(const PgError& e, bool authenticated) {
  // Turns an empty string into no value, so the response carries null and not "".
  auto opt = [](const std::string& v) -> std::optional<std::string> {
    if (v.empty()) return std::nullopt;
    return v;
  };
  return RestError(statusForSqlState(e.sqlstate, e.what(), authenticated), e.sqlstate, e.what(),
                   opt(e.detail), opt(e.hint));
}

RestError queryError(const QueryError& e) {
  http::status status =
      e.code == "PGRST103" ? http::status::range_not_satisfiable : http::status::bad_request;
  return RestError(status, e.code, e.message,
                   e.details.empty() ? std::nullopt : std::optional<std::string>(e.details));
}

RestError invalidPreferences(const std::vector<std::string>& invalid) {
  std::string list;
  for (const auto& p : invalid) list += (list.empty() ? "" : ", ") + p;
  return RestError(http::status::bad_request, "PGRST122",
                   "Invalid preferences given with handling=strict",
                   "Invalid preferences: " + list);
}

RestError unavailableMediaType(const std::string& accept) {
  return RestError(http::status::not_acceptable, "PGRST107",
                   "None of these media types are available: " + accept);
}

Response errorResponse(const RestError& e) {
  auto nullable = [](const std::optional<std::string>& v) -> json::value {
    if (!v) return nullptr;
    return json::string(*v);
  };
  Response r = jsonResponse(e.status, {{"code", e.code},
                                       {"message", e.what()},
                                       {"details", nullable(e.details)},
                                       {"hint", nullable(e.hint)}});
  r.set("Proxy-Status", "PostgREST; error=" + e.code);
  if (e.status == http::status::unauthorized) {
    std::string challenge = "Bearer";
    // Codes starting with PGRST3 concern the token and add the error details; a 401 from 42501
    // gets the plain Bearer challenge.
    if (e.code.rfind("PGRST3", 0) == 0) {
      std::string text = e.what();
      for (auto& ch : text) {
        // The text goes inside a double-quoted header parameter, which an inner double quote would
        // end early.
        if (ch == '"') ch = '\'';
      }
      challenge += " error=\"invalid_token\", error_description=\"" + text + "\"";
    }
    r.set(http::field::www_authenticate, challenge);
  }
  return r;
}

}  // namespace rimbawan::rest
