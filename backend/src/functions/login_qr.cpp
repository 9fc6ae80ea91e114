/*
 * Hands the raw POST body and the peer address to a database procedure and returns its answer as
 * the response.
 */
#include "functions/login_qr.h"

#include "functions/procedure_call.h"

namespace rimbawan::functions {

FunctionHandler loginQr(PgPool& pool) {
  return [&pool](const FunctionCall& call) -> Response {
    if (call.request.method() != http::verb::post) {
      return jsonResponse(http::status::method_not_allowed, {{"galat", "Gunakan POST."}});
    }
    // The role is fixed here, so the procedure runs as service_role whoever called the function.
    return procedureResponse(callProcedure(pool, Caller{"service_role", {{"role", "service_role"}}},
                                           "select public.fungsi_login_qr($1, $2)::text",
                                           {call.request.msg.body(), call.request.remote}));
  };
}

}  // namespace rimbawan::functions
