/*
 * Serializes the two settings into JSON once, then answers each request from that captured body,
 * with no-cache so a browser revalidates before reusing it.
 */
#include "konfigurasi.h"

namespace rimbawan {

Handler konfigurasiHandler(std::string supabaseUrl, std::string anonKey) {
  std::string body = boost::json::serialize(
      boost::json::object{{"supabaseUrl", supabaseUrl}, {"supabaseAnonKey", anonKey}});
  return [body](const Request&) {
    Response r = textResponse(http::status::ok, body, "application/json; charset=utf-8");
    r.set(http::field::cache_control, "no-cache");
    return r;
  };
}

}  // namespace rimbawan
