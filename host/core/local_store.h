#pragma once

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/host_time.h"
#include "host/core/result.h"

namespace rimbawan::host {

// One entry of the outbound queue, fields in the order the page receives them.
struct QueueEntry {
  std::int64_t no;
  std::string isi;
  std::int64_t dibuat;
  std::optional<std::string> galat;
};

// The host's SQLite file: local values (`simpanan`) and the per-account outbound queue
// (`antrean`). Keys, values and entries are opaque text owned by the web client. One connection,
// one lock; every operation is a single statement, so a failure leaves the other rows as they
// were and never leaves the store unusable. Operations run on their own (each its own durable
// commit) or inside a transaction that the thread which began it drives to its end.
class LocalStore {
 public:
  struct Options {
    WallClock clock = systemClock();
    std::chrono::milliseconds busyTimeout{5000};
  };

  // Opens or creates the file and prepares the schema. The error text is the cause alone; the
  // caller adds its own prefix.
  static Result<std::unique_ptr<LocalStore>> open(const std::filesystem::path& file,
                                                  Options options);
  static Result<std::unique_ptr<LocalStore>> open(const std::filesystem::path& file) {
    return open(file, Options{});
  }

  Result<std::optional<std::string>> read(std::string_view kunci);
  Result<Done> write(std::string_view kunci, std::string_view nilai);
  Result<Done> remove(std::string_view kunci);

  Result<std::int64_t> queueAdd(std::string_view akun, std::string_view isi);
  Result<std::vector<QueueEntry>> queueList(std::string_view akun);
  Result<Done> queueDone(std::int64_t no);
  Result<Done> queueFail(std::int64_t no, std::string_view galat);

  // One transaction for many operations: one durable write for all of them. Inside it, each
  // operation can have a savepoint of its own, so a failing one undoes only itself.
  Result<Done> begin();
  // A failed commit leaves nothing of the transaction behind.
  Result<Done> commit();
  Result<Done> savepoint();
  // Ends the open savepoint, keeping or undoing what was done since. It can fail only when the
  // whole transaction is gone, which `inTransaction` tells.
  void endSavepoint(bool keep);
  // False also when SQLite itself rolled an open transaction back (a full disk, an I/O error).
  bool inTransaction();
  // The connection's latest error, as the page sees store failures.
  std::string lastError();

 private:
  enum Statement {
    kRead,
    kWrite,
    kRemove,
    kQueueAdd,
    kQueueList,
    kQueueDone,
    kQueueFail,
    kBegin,
    kCommit,
    kRollback,
    kSavepoint,
    kRelease,
    kRollbackTo,
    kCount
  };

  struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
  };
  using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  // Resets the cached statement when a command ends, whatever the outcome.
  class Use;

  LocalStore(std::unique_ptr<sqlite3, DatabaseCloser> db, WallClock clock);
  Result<sqlite3_stmt*> prepared(Statement which);
  std::string failure() const;
  Result<Done> runToEnd(sqlite3_stmt* statement);
  // Runs a statement without parameters; the caller holds the lock.
  Result<Done> exec(Statement which);

  std::mutex mutex_;
  std::unique_ptr<sqlite3, DatabaseCloser> db_;
  WallClock clock_;
  std::array<StatementPtr, kCount> statements_;
};

}  // namespace rimbawan::host
