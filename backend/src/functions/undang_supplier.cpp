#include "functions/undang_supplier.h"

#include <boost/json.hpp>
#include <boost/url/encode.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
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

// The supplier's e-mail and name when the caller may invite it; the database's refusal otherwise.
json::object periksa(PgPool& pool, const Caller& caller, const std::string& pid,
                     const std::string& supplierId) {
  auto db = pool.acquire();
  beginAs(*db, caller, true);
  try {
    PgResult r =
        db->exec("select public.undang_supplier_periksa($1::uuid, $2)::text", {pid, supplierId});
    db->exec("commit");
    return json::parse(r.get(0, 0)).as_object();
  } catch (...) {
    db->exec("rollback");
    throw;
  }
}

// One call to the auth service as an administrator.
Response panggilAuth(const UndangSupplierSettings& s, const Request& asal, const std::string& path,
                     const json::object& isi) {
  Request req;
  req.msg.method(http::verb::post);
  req.msg.target(path);
  req.path = path;
  req.query = "redirect_to=" + boost::urls::encode(s.portalUrl, boost::urls::unreserved_chars);
  req.remote = asal.remote;
  req.msg.set(http::field::authorization, "Bearer " + s.serviceKey);
  req.msg.set("apikey", s.serviceKey);
  req.msg.set(http::field::content_type, "application/json");
  req.msg.body() = json::serialize(isi);
  req.msg.prepare_payload();
  return s.auth(req);
}

Response gagalKirim(const Response& r, const std::string& email) {
  if (r.result() == http::status::too_many_requests) {
    return galat(
        http::status::too_many_requests,
        "Email portal ke " + email + " baru saja dikirim. Tunggu sebentar lalu coba lagi.");
  }
  return galat(http::status::bad_gateway, "Email portal gagal dikirim. Coba lagi nanti.");
}

}  // namespace

FunctionHandler undangSupplier(PgPool& pool, UndangSupplierSettings settings) {
  auto batas = std::make_shared<auth::RateLimiter>();
  auto s = std::make_shared<UndangSupplierSettings>(std::move(settings));
  return [&pool, batas, s](const FunctionCall& call) -> Response {
    using std::chrono::seconds;
    if (call.request.method() != http::verb::post) {
      return galat(http::status::method_not_allowed, "Gunakan POST.");
    }
    if (call.caller.role != "authenticated" || call.caller.sub().empty()) {
      return galat(http::status::unauthorized, "Masuk dulu untuk mengirim email portal.");
    }
    boost::system::error_code ec;
    json::value isi = json::parse(call.request.msg.body(), ec);
    if (ec || !isi.is_object()) return galat(http::status::bad_request, "Permintaan tidak sah.");
    std::string pid = teks(isi.as_object(), "pid");
    std::string supplierId = teks(isi.as_object(), "supplierId");

    json::object supplier;
    try {
      supplier = periksa(pool, call.caller, pid, supplierId);
    } catch (const PgError& e) {
      if (e.sqlstate == "42501") return galat(http::status::forbidden, e.what());
      if (e.sqlstate == "P0002") return galat(http::status::not_found, e.what());
      if (e.sqlstate == "22023") return galat(http::status::bad_request, e.what());
      if (e.sqlstate == "22P02") return galat(http::status::bad_request, "Permintaan tidak sah.");
      throw;
    }
    // Counted only for permitted requests, so outsiders cannot use up a member's allowance.
    if (!batas->allow("pengirim:" + call.caller.sub(), 20, seconds(3600)) ||
        !batas->allow("usaha:" + pid, 60, seconds(3600))) {
      return galat(http::status::too_many_requests,
                   "Terlalu sering mengirim email portal. Tunggu sebentar lalu coba lagi.");
    }
    std::string email = teks(supplier, "email");
    json::object data{
        {"peran", "supplier"}, {"portal_supplier", true}, {"nama", teks(supplier, "nama")}};
    Response undangan =
        panggilAuth(*s, call.request, "/auth/v1/invite", {{"email", email}, {"data", data}});
    if (undangan.result() == http::status::ok) {
      return jsonResponse(http::status::ok, {{"jenis", "undangan"}, {"email", email}});
    }
    if (undangan.result() != http::status::unprocessable_entity) return gagalKirim(undangan, email);
    // The account exists: it gets a sign-in link to the portal instead.
    Response masuk =
        panggilAuth(*s, call.request, "/auth/v1/otp", {{"email", email}, {"create_user", false}});
    if (masuk.result() != http::status::ok) return gagalKirim(masuk, email);
    return jsonResponse(http::status::ok, {{"jenis", "pemberitahuan"}, {"email", email}});
  };
}

}  // namespace rimbawan::functions
