// A refused auth request as the client sees it: HTTP status, error code, message, and any extra
// fields of the error body. Thrown by the auth endpoints and turned into the answer in one place.
#pragma once

#include <boost/beast/http/status.hpp>
#include <boost/json.hpp>
#include <stdexcept>
#include <string>

namespace rimbawan::auth {

struct AuthError : std::runtime_error {
  boost::beast::http::status status;
  std::string code;
  boost::json::object extra;
  AuthError(boost::beast::http::status s, std::string c, std::string m, boost::json::object e = {})
      : std::runtime_error(std::move(m)), status(s), code(std::move(c)), extra(std::move(e)) {}
};

}  // namespace rimbawan::auth
