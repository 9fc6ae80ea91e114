// The whole service wired together: cluster, schema, keys, database pools and HTTP modules.
// Construction starts everything; stop() (or destruction) shuts it down in reverse order.
#pragma once

#include <memory>
#include <string>

#include "auth/auth_service.h"
#include "auth/mailer.h"
#include "config.h"
#include "functions/function_service.h"
#include "http_server.h"
#include "keys.h"
#include "pg_cluster.h"
#include "pg_pool.h"
#include "realtime/realtime_service.h"
#include "rest/catalog.h"
#include "rest/rest_service.h"
#include "rest/schema_watcher.h"
#include "storage/storage_service.h"

namespace rimbawan {

class Backend {
 public:
  explicit Backend(const Config& config);
  ~Backend();

  std::string url() const { return url_; }
  const ProjectKeys& keys() const { return keys_; }
  void stop();

 private:
  Config config_;
  std::unique_ptr<HttpServer> server_;
  PgCluster cluster_;
  ProjectKeys keys_;
  std::string url_;
  std::unique_ptr<PgPool> adminPool_;  // superuser: auth tables, migrations
  std::unique_ptr<PgPool> apiPool_;    // authenticator: every REST request switches role
  rest::CatalogHolder catalog_;
  std::unique_ptr<rest::SchemaWatcher> schemaWatcher_;
  std::unique_ptr<rest::RestService> rest_;
  std::unique_ptr<auth::Mailer> mailer_;
  std::unique_ptr<auth::AuthService> auth_;
  std::unique_ptr<realtime::RealtimeService> realtime_;
  std::unique_ptr<storage::StorageService> storage_;
  std::unique_ptr<functions::FunctionService> functions_;
};

}  // namespace rimbawan
