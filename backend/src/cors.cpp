/*
 * Stamps cross-origin headers on responses according to an exact match of the request's Origin in
 * allowed_. preflight builds its own 204 and passes it through decorate, so one rule decides who
 * gets Access-Control-Allow-Origin. An unlisted origin is not refused here; its answer simply
 * lacks the permission headers.
 */
#include "cors.h"

namespace rimbawan {

namespace {
constexpr const char* kExposed =
    "Content-Encoding, Content-Location, Content-Range, Content-Type, Date, Location, Server, "
    "Transfer-Encoding, Range-Unit, Preference-Applied, X-Supabase-Api-Version, x-sb-error-code";
}

bool Cors::isPreflight(const Request& req) const { return req.method() == http::verb::options; }

Response Cors::preflight(const Request& req) const {
  Response r{http::status::no_content, 11};
  std::string origin = req.header("Origin");
  if (allowed_.count(origin)) {
    r.set("Access-Control-Allow-Methods", "GET, HEAD, POST, PUT, PATCH, DELETE, OPTIONS");
    std::string asked = req.header("Access-Control-Request-Headers");
    // Echoes the header names the browser asked for; the fixed list serves only when it named
    // none.
    r.set("Access-Control-Allow-Headers",
          asked.empty() ? "apikey, authorization, x-client-info, content-type, prefer" : asked);
    r.set("Access-Control-Max-Age", "86400");
  }
  decorate(req, r);
  r.prepare_payload();
  return r;
}

void Cors::decorate(const Request& req, Response& res) const {
  std::string origin = req.header("Origin");
  // Set before the early return, so caches keep answers without CORS headers apart by origin too.
  res.set(http::field::vary, "Origin");
  if (origin.empty() || !allowed_.count(origin)) return;
  res.set("Access-Control-Allow-Origin", origin);
  res.set("Access-Control-Expose-Headers", kExposed);
}

}  // namespace rimbawan
