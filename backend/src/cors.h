// Cross-origin rules: only the listed origins get CORS headers; preflights are answered here so
// that no module has to know about them.
#pragma once

#include <set>
#include <string>

#include "http.h"

namespace rimbawan {

class Cors {
 public:
  explicit Cors(std::set<std::string> allowedOrigins) : allowed_(std::move(allowedOrigins)) {}
  bool isPreflight(const Request& req) const;
  Response preflight(const Request& req) const;
  void decorate(const Request& req, Response& res) const;

 private:
  std::set<std::string> allowed_;
};

}  // namespace rimbawan
