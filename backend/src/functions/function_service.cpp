/*
 * Routes a request to a registered handler by the rest of its path, after verifying its bearer
 * token. The name is looked up first, so an unknown function answers 404 even without a token.
 * Missing and invalid tokens get 401, and a handler that throws gets 500.
 */
#include "functions/function_service.h"

#include <iostream>

namespace rimbawan::functions {

namespace {

Response gatewayError(http::status status, const char* message) {
  return jsonResponse(status, {{"code", static_cast<int>(status)}, {"message", message}});
}

}  // namespace

void FunctionService::add(std::string name, FunctionHandler handler) {
  // Adding a name again replaces its handler.
  functions_[std::move(name)] = std::move(handler);
}

Response FunctionService::handle(const Request& req) const {
  constexpr std::string_view kPrefix = "/functions/v1/";
  std::string_view name;
  // "/functions/v1/a/b" yields the name "a/b"; the bare prefix leaves it empty.
  if (req.path.size() > kPrefix.size() && req.path.rfind(kPrefix, 0) == 0) {
    name = std::string_view(req.path).substr(kPrefix.size());
  }
  auto it = functions_.find(name);
  if (it == functions_.end()) {
    return jsonResponse(http::status::not_found,
                        {{"code", "NOT_FOUND"}, {"message", "Requested function was not found"}});
  }
  std::string authorization = req.header("Authorization");
  if (authorization.empty()) {
    return gatewayError(http::status::unauthorized, "Missing authorization header");
  }
  std::string token = requestToken(authorization, "");
  // An empty token becomes a JwtFailure, so it shares the answer for a bad one.
  auto caller = token.empty() ? std::variant<Caller, JwtFailure>(JwtFailure{"decode", ""})
                              : callerFromToken(token, jwtSecret_);
  if (std::holds_alternative<JwtFailure>(caller)) {
    return gatewayError(http::status::unauthorized, "Invalid JWT");
  }
  try {
    return it->second(FunctionCall{req, std::get<Caller>(std::move(caller))});
  } catch (const std::exception& e) {
    // The exception text goes only to the log; the client gets a fixed message.
    std::cerr << "rimbawan-backend: function " << name << ": " << e.what() << std::endl;
    return gatewayError(http::status::internal_server_error, "Function failed");
  }
}

}  // namespace rimbawan::functions
