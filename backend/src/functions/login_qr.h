// The login-qr server function: a browser asks for a QR sign-in request ({"aksi": "buat"}) and
// polls it with its secret ({"aksi": "status"}). Parsing, rate limits and answers are the
// database's fungsi_login_qr, called as the service role with the client's address; the phone
// answers through its own procedures.
#pragma once

#include "functions/function_service.h"
#include "pg_pool.h"

namespace rimbawan::functions {

FunctionHandler loginQr(PgPool& pool);

}  // namespace rimbawan::functions
