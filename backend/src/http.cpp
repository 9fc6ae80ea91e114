/*
 * Builds complete HTTP/1.1 responses from a status and a text or JSON body.
 */
#include "http.h"

namespace rimbawan {

Response textResponse(http::status status, std::string body, std::string_view contentType) {
  Response r{status, 11};
  r.set(http::field::content_type, contentType);
  r.body() = std::move(body);
  // Sets Content-Length from the body, so it must come after the body is in place.
  r.prepare_payload();
  return r;
}

Response jsonResponse(http::status status, const boost::json::value& body) {
  return textResponse(status, boost::json::serialize(body), "application/json; charset=utf-8");
}

}  // namespace rimbawan
