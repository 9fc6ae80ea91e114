/*
 * Runs a background thread that holds its own connection, waits for notifications and calls the
 * reload callback there. An error costs the connection, not the thread: run() waits about a second
 * and connects again. The destructor sets the flag and joins, so it waits for a running reload.
 */
#include "rest/schema_watcher.h"

#include <poll.h>

#include <chrono>
#include <iostream>

#include "pg.h"

namespace rimbawan::rest {

SchemaWatcher::SchemaWatcher(std::string conninfo, std::function<void(PgConnection&)> reload)
    : conninfo_(std::move(conninfo)), reload_(std::move(reload)), thread_([this] { run(); }) {}

SchemaWatcher::~SchemaWatcher() {
  stopping_ = true;
  thread_.join();
}

void SchemaWatcher::run() {
  while (!stopping_) {
    try {
      PgConnection db(conninfo_);
      // Listening starts before the reload, so a change committed while the reload runs still
      // leaves a notification to read.
      db.exec("listen pgrst");
      // Anything may have changed while we were not listening.
      reload_(db);
      while (!stopping_) {
        pollfd pfd{PQsocket(db.raw()), POLLIN, 0};
        if (poll(&pfd, 1, 200) <= 0) continue;
        if (PQconsumeInput(db.raw()) == 0) break;
        bool reload = false;
        while (PGnotify* n = PQnotifies(db.raw())) {
          std::string payload = n->extra ? n->extra : "";
          reload = reload || payload.empty() || payload == "reload schema";
          PQfreemem(n);
        }
        if (reload) reload_(db);
      }
    } catch (const std::exception& e) {
      if (stopping_) return;
      std::cerr << "rimbawan-backend: schema watcher: " << e.what() << std::endl;
    }
    for (int i = 0; i < 10 && !stopping_; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
}

}  // namespace rimbawan::rest
