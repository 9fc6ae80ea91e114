/*
 * Maps PostgreSQL errors to storage errors by SQLSTATE and renders storage errors as JSON
 * responses.
 */
#include "storage/storage_error.h"

#include <iostream>

namespace rimbawan::storage {

Response errorResponse(const StorageError& e) {
  // A 403 or 409 goes out as HTTP 400 and keeps its own number, as a string, in statusCode.
  auto status = e.status >= 500 ? http::status::internal_server_error : http::status::bad_request;
  return jsonResponse(status, {{"statusCode", std::to_string(e.status)},
                               {"code", e.code},
                               {"error", e.error},
                               {"message", e.message}});
}

StorageError fromPgError(const PgError& e) {
  if (e.sqlstate == "42501") {
    return {403, "AccessDenied", "Unauthorized", "new row violates row-level security policy"};
  }
  if (e.sqlstate == "23505") {
    return {409, "ResourceAlreadyExists", "Duplicate", "The resource already exists"};
  }
  if (e.sqlstate == "23503") return {404, "NoSuchBucket", "Bucket not found", "Bucket not found"};
  // Only unmapped errors are logged; the client gets a general message without the database's
  // text.
  std::cerr << "rimbawan-backend: storage: " << e.sqlstate << " " << e.what() << std::endl;
  return {500, "InternalError", "internal", "Internal Server Error"};
}

}  // namespace rimbawan::storage
