/*
 * Lends out database connections, opening them on demand up to a limit. opened_ counts idle and
 * lent connections plus those still being opened; it and idle_ are guarded by mutex_.
 */
#include "pg_pool.h"

namespace rimbawan {

PgPool::PgPool(std::string conninfo, size_t size) : conninfo_(std::move(conninfo)), size_(size) {}

PgPool::Lease::~Lease() {
  if (conn_) pool_->release(std::move(*conn_));
}

PgPool::Lease PgPool::acquire() {
  std::unique_lock lock(mutex_);
  // With a size of 2 and both connections lent, a third caller blocks here without a timeout until
  // one is released.
  available_.wait(lock, [&] { return !idle_.empty() || opened_ < size_; });
  if (!idle_.empty()) {
    PgConnection c = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(c));
  }
  // The place is reserved before unlocking, so slow connects run in parallel without exceeding
  // size_. A failed connect gives the place back and wakes a waiter.
  ++opened_;
  lock.unlock();
  try {
    return Lease(*this, PgConnection(conninfo_));
  } catch (...) {
    std::lock_guard relock(mutex_);
    --opened_;
    available_.notify_one();
    throw;
  }
}

void PgPool::release(PgConnection conn) {
  std::lock_guard lock(mutex_);
  // A connection still inside a transaction (an exception escaped mid-request) or broken is
  // dropped.
  if (conn.ok() && PQtransactionStatus(conn.raw()) == PQTRANS_IDLE) {
    idle_.push_back(std::move(conn));
  } else {
    --opened_;
  }
  // Both branches help a waiter: one adds an idle connection, the other frees room to open a new
  // one.
  available_.notify_one();
}

}  // namespace rimbawan
