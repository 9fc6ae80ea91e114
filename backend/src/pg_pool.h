// A fixed-size pool of libpq connections. A lease returns its connection on destruction; a
// connection left in a failed state is replaced instead of being handed out again.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "pg.h"

namespace rimbawan {

class PgPool {
 public:
  PgPool(std::string conninfo, size_t size);

  class Lease {
   public:
    Lease(PgPool& pool, PgConnection conn) : pool_(&pool), conn_(std::move(conn)) {}
    Lease(Lease&& other) noexcept = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    PgConnection& operator*() { return *conn_; }
    PgConnection* operator->() { return &*conn_; }

   private:
    PgPool* pool_;
    std::optional<PgConnection> conn_;
  };

  Lease acquire();

 private:
  void release(PgConnection conn);

  std::string conninfo_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<PgConnection> idle_;
  size_t opened_ = 0;
  size_t size_;
};

}  // namespace rimbawan
