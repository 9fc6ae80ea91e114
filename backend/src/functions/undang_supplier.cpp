/*
 * Lets the database decide on an invitation, then sends the request it describes to the auth
 * service. The procedure's answer carries everything needed: "status" and "isi" for success,
 * "kirim" for the auth call, and "gagal" with the answers to use if that call fails.
 */
#include "functions/undang_supplier.h"

#include <boost/json.hpp>
#include <boost/url/encode.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <memory>

#include "functions/procedure_call.h"

namespace rimbawan::functions {

namespace json = boost::json;

namespace {

// One call to the auth service as an administrator.
Response panggilAuth(const UndangSupplierSettings& s, const Request& asal,
                     const json::object& kirim) {
  // The database picks the auth path ("jalur") and the body ("isi"), while the key and the
  // redirect come from the settings.
  std::string path(kirim.at("jalur").as_string());
  Request req;
  req.msg.method(http::verb::post);
  req.msg.target(path);
  req.path = path;
  // Encoding everything but unreserved characters keeps a "&" or "?" in the URL from splitting the
  // query.
  req.query = "redirect_to=" + boost::urls::encode(s.portalUrl, boost::urls::unreserved_chars);
  req.remote = asal.remote;
  req.msg.set(http::field::authorization, "Bearer " + s.serviceKey);
  req.msg.set("apikey", s.serviceKey);
  req.msg.set(http::field::content_type, "application/json");
  req.msg.body() = json::serialize(kirim.at("isi"));
  req.msg.prepare_payload();
  return s.auth(req);
}

}  // namespace

FunctionHandler undangSupplier(PgPool& pool, UndangSupplierSettings settings) {
  // Copies of the handler share this one settings object, which lives as long as the last of them.
  auto s = std::make_shared<UndangSupplierSettings>(std::move(settings));
  return [&pool, s](const FunctionCall& call) -> Response {
    if (call.request.method() != http::verb::post) {
      return jsonResponse(http::status::method_not_allowed, {{"galat", "Gunakan POST."}});
    }
    json::object jawaban =
        callProcedure(pool, call.caller, "select public.fungsi_undang_supplier($1)::text",
                      {call.request.msg.body()});
    // Any other status is a final answer, and no mail goes out.
    if (jawaban.at("status") != 200) return procedureResponse(jawaban);
    Response kirim = panggilAuth(*s, call.request, jawaban.at("kirim").as_object());
    if (kirim.result() == http::status::ok) return procedureResponse(jawaban);
    // A 429 from the auth service selects "sering", any other failure "kirim".
    const json::object& gagal = jawaban.at("gagal").as_object();
    return procedureResponse(
        gagal.at(kirim.result() == http::status::too_many_requests ? "sering" : "kirim")
            .as_object());
  };
}

}  // namespace rimbawan::functions
