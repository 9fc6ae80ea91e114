// Keeps the catalog current: listens on channel "pgrst" and reloads on "reload schema" (or an
// empty payload), the same notification a hosted project reacts to.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "pg.h"

namespace rimbawan::rest {

class SchemaWatcher {
 public:
  SchemaWatcher(std::string conninfo, std::function<void(PgConnection&)> reload);
  ~SchemaWatcher();

 private:
  void run();
  std::string conninfo_;
  std::function<void(PgConnection&)> reload_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace rimbawan::rest
