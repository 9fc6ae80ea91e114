// /rest/v1: tables and functions of the exposed schema. Each request is one transaction run as the
// caller's role with the verified token claims set, so row-level security decides what it sees.
#pragma once

#include <memory>
#include <string>

#include "http.h"
#include "pg_pool.h"
#include "rest/catalog.h"

namespace rimbawan::rest {

class RestService {
 public:
  RestService(PgPool& pool, CatalogHolder& catalog, std::string jwtSecret)
      : pool_(pool), catalog_(catalog), jwtSecret_(std::move(jwtSecret)) {}

  Response handle(const Request& req);

 private:
  PgPool& pool_;
  CatalogHolder& catalog_;
  std::string jwtSecret_;
};

}  // namespace rimbawan::rest
