/*
 * Runs one SQL call in its own transaction under the caller's role and turns the JSON answer into
 * a response.
 */
#include "functions/procedure_call.h"

namespace rimbawan::functions {

namespace json = boost::json;

json::object callProcedure(PgPool& pool, const Caller& caller, const std::string& sql,
                           const PgParams& params) {
  auto db = pool.acquire();
  beginAs(*db, caller, false);
  try {
    PgResult r = db->exec(sql, params);
    db->exec("commit");
    return json::parse(r.get(0, 0)).as_object();
  } catch (...) {
    // The connection must not keep an open transaction after a failed statement.
    db->exec("rollback");
    throw;
  }
}

Response procedureResponse(const json::object& answer) {
  auto status = static_cast<http::status>(answer.at("status").to_number<unsigned>());
  return jsonResponse(status, answer.at("isi"));
}

}  // namespace rimbawan::functions
