// The undang-supplier server function: a member holding kontak mails a supplier the way into the
// supplier portal. A supplier without an account gets an invitation that creates one; one with an
// account gets a sign-in link. Who may ask, for which supplier, how often, and which mail it gets
// is decided by the database (fungsi_undang_supplier, run as the caller); this shell hands that
// mail to the auth service as an administrator would, so it is never an open mail relay.
#pragma once

#include <string>

#include "functions/function_service.h"
#include "pg_pool.h"

namespace rimbawan::functions {

struct UndangSupplierSettings {
  // The auth service's handler (/auth/v1/...), called with the service key.
  Handler auth;
  std::string serviceKey;
  // Where the mailed links lead: the public origin followed by "/supplier/".
  std::string portalUrl;
};

FunctionHandler undangSupplier(PgPool& pool, UndangSupplierSettings settings);

}  // namespace rimbawan::functions
