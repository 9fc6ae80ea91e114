// The server functions endpoint (/functions/v1/NAME): finds the function by name and checks the
// caller's token before it runs, as a hosted project's function gateway does. A function gets the
// request with the verified caller and answers with any response.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "api_claims.h"
#include "http.h"

namespace rimbawan::functions {

struct FunctionCall {
  const Request& request;
  Caller caller;
};

using FunctionHandler = std::function<Response(const FunctionCall&)>;

class FunctionService {
 public:
  explicit FunctionService(std::string jwtSecret) : jwtSecret_(std::move(jwtSecret)) {}

  void add(std::string name, FunctionHandler handler);
  Response handle(const Request& req) const;

 private:
  std::string jwtSecret_;
  std::map<std::string, FunctionHandler, std::less<>> functions_;
};

}  // namespace rimbawan::functions
