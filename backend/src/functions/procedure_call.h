// Server functions whose logic lives in a database procedure answering
// {"status": <http status>, "isi": <json body>}: the same procedures back a hosted project's edge
// functions, so the shells here only carry the request in and the answer out.
#pragma once

#include <boost/json.hpp>
#include <string>

#include "api_claims.h"
#include "http.h"
#include "pg_pool.h"

namespace rimbawan::functions {

// Runs one `select ...::text` statement as the caller in its own transaction; its JSON answer.
boost::json::object callProcedure(PgPool& pool, const Caller& caller, const std::string& sql,
                                  const PgParams& params);

// The procedure's answer as the HTTP response it describes.
Response procedureResponse(const boost::json::object& answer);

}  // namespace rimbawan::functions
