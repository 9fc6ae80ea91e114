// Storage answers errors the way the hosted service does: HTTP 400 for everything but server
// faults, with the meaningful status in the body's statusCode (the client relies on that shape).
#pragma once

#include <string>

#include "http.h"
#include "pg.h"

namespace rimbawan::storage {

struct StorageError {
  int status;  // the semantic status, "statusCode" in the body
  std::string code;
  std::string error;
  std::string message;
};

Response errorResponse(const StorageError& e);
// PostgreSQL refusals as storage errors: row-level security, duplicates, missing buckets.
StorageError fromPgError(const PgError& e);

}  // namespace rimbawan::storage
