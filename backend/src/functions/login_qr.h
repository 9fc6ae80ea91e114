// The login-qr server function: a browser asks for a QR sign-in request ({"aksi": "buat"}) and
// polls it with its secret ({"aksi": "status"}). The requests live in the database (login_qr_*
// procedures), which this function calls as the service role; the phone answers through its own
// procedures.
#pragma once

#include "functions/function_service.h"
#include "pg_pool.h"

namespace rimbawan::functions {

FunctionHandler loginQr(PgPool& pool);

}  // namespace rimbawan::functions
