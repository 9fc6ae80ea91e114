#include "functions/login_qr.h"

#include <boost/json.hpp>
#include <chrono>
#include <memory>

#include "api_claims.h"
#include "auth/rate_limiter.h"

namespace rimbawan::functions {

namespace json = boost::json;

namespace {

Response galat(http::status status, std::string_view pesan) {
  return jsonResponse(status, {{"galat", pesan}});
}

std::string teks(const json::object& o, std::string_view nama) {
  const json::value* v = o.if_contains(nama);
  return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// One statement in its own transaction as the service role; the procedure's JSON answer as text.
std::string panggil(PgPool& pool, const std::string& sql, const PgParams& params) {
  auto db = pool.acquire();
  beginAs(*db, Caller{"service_role", {{"role", "service_role"}}}, false);
  try {
    PgResult r = db->exec(sql, params);
    db->exec("commit");
    return std::string(r.get(0, 0));
  } catch (...) {
    db->exec("rollback");
    throw;
  }
}

}  // namespace

FunctionHandler loginQr(PgPool& pool) {
  auto batas = std::make_shared<auth::RateLimiter>();
  return [&pool, batas](const FunctionCall& call) -> Response {
    using std::chrono::seconds;
    if (call.request.method() != http::verb::post) {
      return galat(http::status::method_not_allowed, "Gunakan POST.");
    }
    boost::system::error_code ec;
    json::value isi = json::parse(call.request.msg.body(), ec);
    if (ec || !isi.is_object()) return galat(http::status::bad_request, "Permintaan tidak sah.");
    const json::object& o = isi.as_object();
    std::string aksi = teks(o, "aksi");
    const std::string& alamat = call.request.remote;
    try {
      if (aksi == "buat") {
        if (!batas->allow("buat:" + alamat, 30, seconds(300))) {
          return galat(http::status::too_many_requests,
                       "Terlalu sering meminta QR. Tunggu sebentar lalu coba lagi.");
        }
        return jsonResponse(http::status::ok,
                            json::parse(panggil(pool, "select public.login_qr_buat($1)::text",
                                                {teks(o, "perangkat")})));
      }
      if (aksi == "status") {
        // A poll every two seconds fits well inside this; guessing secrets does not.
        if (!batas->allow("status:" + alamat, 600, seconds(300))) {
          return galat(http::status::too_many_requests, "Terlalu sering. Tunggu sebentar.");
        }
        return jsonResponse(
            http::status::ok,
            json::parse(panggil(pool, "select public.login_qr_status($1::uuid, $2)::text",
                                {teks(o, "id"), teks(o, "rahasia")})));
      }
    } catch (const PgError& e) {
      if (e.sqlstate == "P0002") return galat(http::status::not_found, e.what());
      if (e.sqlstate == "22P02") return galat(http::status::bad_request, "Permintaan tidak sah.");
      throw;
    }
    return galat(http::status::bad_request, "Aksi tidak dikenal.");
  };
}

}  // namespace rimbawan::functions
