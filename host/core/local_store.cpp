/*
 * Keeps text values and a per-account queue behind one SQLite connection. A data operation takes
 * the mutex, gets its cached statement from prepared, guards it with a Use, binds its parameters
 * and steps it; SQLite errors come back as failed Results. Transaction calls go through exec, and
 * their state lives in the connection itself, so operations issued between begin and commit join
 * that transaction without being told. The private helpers don't lock, because the mutex is not
 * recursive and their callers already hold it.
 */
#include "host/core/local_store.h"

#include <iterator>

namespace rimbawan::host {
namespace {

// Synchronous FULL: queued offline edits are the only copy of work the page was told is saved,
// so a commit must reach the disk before the command answers.
constexpr const char* kSchema =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS simpanan (kunci TEXT PRIMARY KEY, nilai TEXT NOT NULL,"
    " diubah INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS antrean (no INTEGER PRIMARY KEY AUTOINCREMENT,"
    " akun TEXT NOT NULL, isi TEXT NOT NULL, dibuat INTEGER NOT NULL, galat TEXT);"
    "CREATE INDEX IF NOT EXISTS antrean_akun ON antrean (akun, no);";

// Indexed by the Statement enum, so the order here must match it exactly. The static_assert in
// prepared compares only the counts; a swapped pair would still compile.
constexpr const char* kStatements[] = {
    "SELECT nilai FROM simpanan WHERE kunci = ?1",
    "INSERT INTO simpanan (kunci, nilai, diubah) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (kunci) DO UPDATE SET nilai = excluded.nilai, diubah = excluded.diubah",
    "DELETE FROM simpanan WHERE kunci = ?1",
    "INSERT INTO antrean (akun, isi, dibuat) VALUES (?1, ?2, ?3)",
    "SELECT no, isi, dibuat, galat FROM antrean WHERE akun = ?1 ORDER BY no",
    "DELETE FROM antrean WHERE no = ?1",
    "UPDATE antrean SET galat = ?2 WHERE no = ?1",
    // Immediate: the write lock is taken at the start, so no operation inside can find the
    // file changed under it by another connection.
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SAVEPOINT perintah",
    "RELEASE perintah",
    "ROLLBACK TO perintah",
};

constexpr const char* kStorePrefix = "penyimpanan lokal: ";

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call. The
// explicit length means it needs no terminator.
void bindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The text is fetched before its length, since sqlite3_column_bytes then reports the size of that
// UTF-8 form. A NULL column gives an empty string.
std::string columnText(sqlite3_stmt* s, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return std::string(text ? text : "", sqlite3_column_bytes(s, column));
}

}  // namespace

// Declared after the lock guard, so its destructor runs while the mutex is still held. A returned
// failure() is built before that, so the error text is read ahead of the reset. Without the reset,
// a SELECT stopped at its first row, as in read, would keep its read transaction open.
class LocalStore::Use {
 public:
  explicit Use(sqlite3_stmt* s) : s_(s) {}
  ~Use() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* s_;
};

Result<std::unique_ptr<LocalStore>> LocalStore::open(const std::filesystem::path& file,
                                                     Options options) {
  using R = Result<std::unique_ptr<LocalStore>>;
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(file.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Takes ownership before rc is checked, because sqlite3_open_v2 usually hands back a handle even
  // on failure and it must still be closed. Without a handle, the cause comes from the code alone.
  std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
  if (rc != SQLITE_OK) {
    std::string cause = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
    return R::failure(cause + " (" + file.string() + ")");
  }
  // Set before the schema runs, so that a file locked by another connection is waited for there
  // too.
  sqlite3_busy_timeout(db.get(), static_cast<int>(options.busyTimeout.count()));
  char* message = nullptr;
  if (sqlite3_exec(db.get(), kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string cause = message ? message : sqlite3_errmsg(db.get());
    sqlite3_free(message);
    return R::failure(cause + " (" + file.string() + ")");
  }
  return R::success(std::unique_ptr<LocalStore>(new LocalStore(std::move(db), options.clock)));
}

LocalStore::LocalStore(std::unique_ptr<sqlite3, DatabaseCloser> db, WallClock clock)
    : db_(std::move(db)), clock_(std::move(clock)) {}

std::string LocalStore::failure() const {
  return kStorePrefix + std::string(sqlite3_errmsg(db_.get()));
}

// Compiles a statement on first use and keeps it for later calls. After a failed compile the slot
// stays null, so the next call tries again.
Result<sqlite3_stmt*> LocalStore::prepared(Statement which) {
  static_assert(std::size(kStatements) == kCount);
  if (!statements_[which]) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_.get(), kStatements[which], -1, SQLITE_PREPARE_PERSISTENT, &raw,
                           nullptr) != SQLITE_OK) {
      return Result<sqlite3_stmt*>::failure(failure());
    }
    statements_[which].reset(raw);
  }
  return Result<sqlite3_stmt*>::success(statements_[which].get());
}

Result<Done> LocalStore::runToEnd(sqlite3_stmt* s) {
  int rc = sqlite3_step(s);
  while (rc == SQLITE_ROW) rc = sqlite3_step(s);
  // The message belongs to the connection and later calls replace it, so it is read at once.
  if (rc != SQLITE_DONE) return Result<Done>::failure(failure());
  return Result<Done>::success({});
}

Result<std::optional<std::string>> LocalStore::read(std::string_view kunci) {
  using R = Result<std::optional<std::string>>;
  std::lock_guard lock(mutex_);
  auto s = prepared(kRead);
  if (!s.ok()) return R::failure(s.error());
  Use use(s.value());
  bindText(s.value(), 1, kunci);
  int rc = sqlite3_step(s.value());
  if (rc == SQLITE_ROW) return R::success(columnText(s.value(), 0));
  // A missing key is a success without a value, not an error.
  if (rc == SQLITE_DONE) return R::success(std::nullopt);
  return R::failure(failure());
}

Result<Done> LocalStore::write(std::string_view kunci, std::string_view nilai) {
  std::lock_guard lock(mutex_);
  auto s = prepared(kWrite);
  if (!s.ok()) return Result<Done>::failure(s.error());
  Use use(s.value());
  bindText(s.value(), 1, kunci);
  bindText(s.value(), 2, nilai);
  sqlite3_bind_int64(s.value(), 3, hostTimeMs(clock_()));
  return runToEnd(s.value());
}

Result<Done> LocalStore::remove(std::string_view kunci) {
  std::lock_guard lock(mutex_);
  auto s = prepared(kRemove);
  if (!s.ok()) return Result<Done>::failure(s.error());
  Use use(s.value());
  bindText(s.value(), 1, kunci);
  return runToEnd(s.value());
}

Result<std::int64_t> LocalStore::queueAdd(std::string_view akun, std::string_view isi) {
  using R = Result<std::int64_t>;
  std::lock_guard lock(mutex_);
  auto s = prepared(kQueueAdd);
  if (!s.ok()) return R::failure(s.error());
  Use use(s.value());
  bindText(s.value(), 1, akun);
  bindText(s.value(), 2, isi);
  sqlite3_bind_int64(s.value(), 3, hostTimeMs(clock_()));
  auto done = runToEnd(s.value());
  if (!done.ok()) return R::failure(done.error());
  // This value is per connection, so it is read under the same lock as the insert; otherwise
  // another thread's queueAdd could replace it.
  return R::success(sqlite3_last_insert_rowid(db_.get()));
}

Result<std::vector<QueueEntry>> LocalStore::queueList(std::string_view akun) {
  using R = Result<std::vector<QueueEntry>>;
  std::lock_guard lock(mutex_);
  auto s = prepared(kQueueList);
  if (!s.ok()) return R::failure(s.error());
  Use use(s.value());
  bindText(s.value(), 1, akun);
  std::vector<QueueEntry> entries;
  int rc;
  while ((rc = sqlite3_step(s.value())) == SQLITE_ROW) {
    QueueEntry e{sqlite3_column_int64(s.value(), 0), columnText(s.value(), 1),
                 sqlite3_column_int64(s.value(), 2), std::nullopt};
    // NULL means no failure was recorded; it stays distinct from an empty error text.
    if (sqlite3_column_type(s.value(), 3) != SQLITE_NULL) e.galat = columnText(s.value(), 3);
    entries.push_back(std::move(e));
  }
  if (rc != SQLITE_DONE) return R::failure(failure());
  return R::success(std::move(entries));
}

// Also succeeds when no entry has this number, since a DELETE that matches no row still ends in
// SQLITE_DONE.
Result<Done> LocalStore::queueDone(std::int64_t no) {
  std::lock_guard lock(mutex_);
  auto s = prepared(kQueueDone);
  if (!s.ok()) return Result<Done>::failure(s.error());
  Use use(s.value());
  sqlite3_bind_int64(s.value(), 1, no);
  return runToEnd(s.value());
}

Result<Done> LocalStore::queueFail(std::int64_t no, std::string_view galat) {
  std::lock_guard lock(mutex_);
  auto s = prepared(kQueueFail);
  if (!s.ok()) return Result<Done>::failure(s.error());
  Use use(s.value());
  sqlite3_bind_int64(s.value(), 1, no);
  bindText(s.value(), 2, galat);
  return runToEnd(s.value());
}

Result<Done> LocalStore::exec(Statement which) {
  auto s = prepared(which);
  if (!s.ok()) return Result<Done>::failure(s.error());
  Use use(s.value());
  return runToEnd(s.value());
}

Result<Done> LocalStore::begin() {
  std::lock_guard lock(mutex_);
  return exec(kBegin);
}

Result<Done> LocalStore::commit() {
  std::lock_guard lock(mutex_);
  auto done = exec(kCommit);
  // Some failures leave the transaction open; none of it may linger into the next one.
  if (!done.ok() && !sqlite3_get_autocommit(db_.get())) exec(kRollback);
  return done;
}

Result<Done> LocalStore::savepoint() {
  std::lock_guard lock(mutex_);
  return exec(kSavepoint);
}

void LocalStore::endSavepoint(bool keep) {
  std::lock_guard lock(mutex_);
  // ROLLBACK TO undoes the work but leaves the savepoint itself open, so the release must follow
  // in both cases.
  if (!keep) exec(kRollbackTo);
  exec(kRelease);
}

bool LocalStore::inTransaction() {
  std::lock_guard lock(mutex_);
  // SQLite turns autocommit off at BEGIN and back on when the transaction ends, however it ends.
  return !sqlite3_get_autocommit(db_.get());
}

std::string LocalStore::lastError() {
  std::lock_guard lock(mutex_);
  return failure();
}

}  // namespace rimbawan::host
