/*
 * Runs the local store against real SQLite files in a temporary folder, covering the key-value
 * part, the per-account queue, restarts, locking and failed opens. The fixture owns the folder and
 * a clock that tests move by hand, so timestamps can be compared exactly. What is on disk is
 * checked through a second connection where the store's own answers are not enough. The last test
 * puts a counting layer under SQLite to prove that writes are synced before they answer.
 */
#include "host/core/local_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "host/core/tests/temp_folder.h"

namespace rimbawan::host {
namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class LocalStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<LocalStore> open(
      std::chrono::milliseconds busy = std::chrono::milliseconds(5000)) {
    // The clock lambda reads now at each call, so changing now in a test takes effect on a store
    // that is already open.
    auto store = LocalStore::open(file(), {[this] { return now; }, busy});
    EXPECT_TRUE(store.ok()) << store.error();
    return std::move(store.value());
  }
  std::filesystem::path file() const { return folder.path() / "rimbawan-lokal.db"; }

  // Reads one integer through a second connection, as another program would see the file.
  std::int64_t scalar(const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    // -1 means no row. A statement that failed to prepare leaves s null, which sqlite3_step
    // reports as misuse, so a wrong query also ends here and not in a crash.
    std::int64_t value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
  }

  testing::TempFolder folder;
  // The odd 123 milliseconds would expose a stamp rounded to whole seconds.
  system_clock::time_point now = system_clock::time_point(milliseconds(1'700'000'000'123));
};

TEST_F(LocalStoreTest, ValuesAreReadWrittenReplacedAndRemoved) {
  auto store = open();
  EXPECT_EQ(store->read("data:u:p").value(), std::nullopt);

  ASSERT_TRUE(store->write("data:u:p", R"({"a":1})").ok());
  EXPECT_EQ(store->read("data:u:p").value(), R"({"a":1})");
  EXPECT_EQ(scalar("SELECT diubah FROM simpanan"), 1'700'000'000'123);

  now += milliseconds(5);
  // An empty string is a stored value, distinct from the missing key that reads as nullopt.
  // Writing it replaces the row and renews its stamp, from 123 to 128.
  ASSERT_TRUE(store->write("data:u:p", "").ok());
  EXPECT_EQ(store->read("data:u:p").value(), "");
  EXPECT_EQ(scalar("SELECT diubah FROM simpanan"), 1'700'000'000'128);

  EXPECT_TRUE(store->remove("data:u:p").ok());
  // Removing a key that does not exist counts as success.
  EXPECT_TRUE(store->remove("never-written").ok());
  EXPECT_EQ(store->read("data:u:p").value(), std::nullopt);
}

TEST_F(LocalStoreTest, QueueNumbersNeverRepeatEvenAfterRemovalAndRestart) {
  std::int64_t highest = 0;
  {
    auto store = open();
    for (int i = 0; i < 3; ++i) {
      auto no = store->queueAdd("akun-a", "{}").value();
      EXPECT_GT(no, highest);
      highest = no;
    }
    // Removing the newest entry is the hard case. With 1, 2 and 3 in the queue and 3 removed,
    // taking the highest remaining number plus one would give 3 again.
    ASSERT_TRUE(store->queueDone(highest).ok());
    auto next = store->queueAdd("akun-a", "{}").value();
    EXPECT_GT(next, highest);
    highest = next;
    ASSERT_TRUE(store->queueDone(highest).ok());
  }
  // The newest number was removed before closing, so the entries left in the file no longer show
  // it; the store has to remember it in another way.
  auto reopened = open();
  EXPECT_GT(reopened->queueAdd("akun-a", "{}").value(), highest);
}

TEST_F(LocalStoreTest, QueueListsOneAccountOldestFirstWithItsMarks) {
  auto store = open();
  auto a1 = store->queueAdd("a", "satu").value();
  // Gives b1 and a2 a stamp of 124 against 123 for a1, which the checks on dibuat below tell
  // apart.
  now += milliseconds(1);
  auto b1 = store->queueAdd("b", "lain").value();
  auto a2 = store->queueAdd("a", "dua").value();

  ASSERT_TRUE(store->queueFail(a2, "ditolak 1").ok());
  // A second failure replaces the first text, and the entry stays in the list.
  ASSERT_TRUE(store->queueFail(a2, "ditolak 2").ok());
  auto list = store->queueList("a").value();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].no, a1);
  EXPECT_EQ(list[0].isi, "satu");
  EXPECT_EQ(list[0].dibuat, 1'700'000'000'123);
  EXPECT_EQ(list[0].galat, std::nullopt);
  EXPECT_EQ(list[1].no, a2);
  EXPECT_EQ(list[1].dibuat, 1'700'000'000'124);
  EXPECT_EQ(list[1].galat, "ditolak 2");

  ASSERT_TRUE(store->queueDone(a2).ok());  // a marked entry leaves like a waiting one
  EXPECT_THAT(store->queueList("a").value(), ElementsAre(Field(&QueueEntry::no, a1)));
  EXPECT_THAT(store->queueList("b").value(), ElementsAre(Field(&QueueEntry::no, b1)));
  EXPECT_TRUE(store->queueList("tanpa-antrean").value().empty());
}

TEST_F(LocalStoreTest, UnknownQueueNumbersAnswerWithoutChangingAnything) {
  auto store = open();
  auto no = store->queueAdd("a", "x").value();
  // A number that matches no entry is not an error for either call, and the one real entry stays
  // unmarked.
  EXPECT_TRUE(store->queueDone(no + 100).ok());
  EXPECT_TRUE(store->queueFail(no + 100, "e").ok());
  auto list = store->queueList("a").value();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].galat, std::nullopt);
}

TEST_F(LocalStoreTest, ClockBefore1970StampsZero) {
  // One day before 1970, which would be a negative stamp; it is stored as 0.
  now = system_clock::time_point(milliseconds(-86'400'000));
  auto store = open();
  ASSERT_TRUE(store->write("k", "v").ok());
  store->queueAdd("a", "x").value();
  EXPECT_EQ(scalar("SELECT diubah FROM simpanan"), 0);
  EXPECT_EQ(scalar("SELECT dibuat FROM antrean"), 0);
}

TEST_F(LocalStoreTest, ContentSurvivesRestartByteForByte) {
  // Holds a multi-byte dash and the six characters of a JSON escape, not a real NUL. At over
  // 100,000 bytes it is larger than SQLite's biggest page of 65,536, so it has to span several
  // pages.
  const std::string value =
      "{\"nama\":\"Meranti Merah — kelas A\",\"nol\":\"\\u0000\"}" + std::string(100'000, 'x');
  {
    auto store = open();
    ASSERT_TRUE(store->write("besar", value).ok());
    store->queueAdd("a", value).value();
  }
  auto store = open();
  EXPECT_EQ(store->read("besar").value(), value);
  EXPECT_EQ(store->queueList("a").value().at(0).isi, value);
  // WAL mode is recorded in the file itself, so the second connection sees it without setting it.
  EXPECT_EQ(scalar("SELECT count(*) FROM pragma_journal_mode WHERE journal_mode = 'wal'"), 1);
}

TEST_F(LocalStoreTest, FailedCommandReportsSqliteAndLeavesStoreUsable) {
  // A short busy timeout, so the blocked write gives up after about 20 ms instead of the default 5
  // seconds.
  auto store = open(milliseconds(20));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // Holds the write lock from another connection until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  auto blocked = store->queueAdd("a", "x");
  ASSERT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.error(), "penyimpanan lokal: database is locked");

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->queueAdd("a", "x").ok());
  // Exactly one entry: the blocked add left nothing behind.
  EXPECT_EQ(store->queueList("a").value().size(), 1u);
}

TEST_F(LocalStoreTest, OpeningFailsWithTheCause) {
  // SQLite creates a missing file but not a missing folder, so this open fails.
  auto missingFolder = LocalStore::open(folder.path() / "tidak-ada" / "rimbawan-lokal.db");
  ASSERT_FALSE(missingFolder.ok());
  EXPECT_THAT(missingFolder.error(), StartsWith("unable to open database file"));

  // Plain text stands where SQLite expects its file header.
  std::ofstream(file()) << "bukan basis data, hanya teks yang cukup panjang untuk dikenali......";
  auto damaged = LocalStore::open(file());
  ASSERT_FALSE(damaged.ok());
  EXPECT_THAT(damaged.error(), HasSubstr("file is not a database"));
}

// Stands between the store and the disk, counting the syncs of the write-ahead log. A process
// that is killed loses nothing the system already holds; a power cut loses whatever was not
// synced, so only a synced log makes an answered write safe.
class WalSyncCounter {
 public:
  // Starts as a copy of the default VFS, so operations not replaced below keep their original
  // functions.
  WalSyncCounter() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
    vfs_.zName = "hitung-sinkron";
    // SQLite allocates this many bytes per open file: our File first, then the real VFS's own
    // structure right behind it, which is where real() looks.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &openFile;
    // The 1 makes this the default VFS, so a store opened afterwards uses it without knowing. The
    // counter must therefore exist before the store is opened.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~WalSyncCounter() {
    // The real VFS becomes the default again before this one is removed. Files opened through this
    // one must be closed by then, as they point back to the counter.
    sqlite3_vfs_register(real_, 1);
    sqlite3_vfs_unregister(&vfs_);
  }
  WalSyncCounter(const WalSyncCounter&) = delete;
  WalSyncCounter& operator=(const WalSyncCounter&) = delete;

  int syncs() const { return syncs_; }

 private:
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  int syncs_ = 0;

  struct File {
    sqlite3_file base;
    WalSyncCounter* counter;
    bool wal;
  };
  static File* own(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(own(f) + 1); }
  static const sqlite3_io_methods* of(sqlite3_file* f) { return real(f)->pMethods; }

  static int openFile(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                      int* outFlags) {
    auto* self = static_cast<WalSyncCounter*>(vfs->pAppData);
    *own(file) = File{{}, self, (flags & SQLITE_OPEN_WAL) != 0};
    int rc = self->real_->xOpen(self->real_, name, real(file), flags, outFlags);
    // SQLite calls xClose on a file whose pMethods is set, even when the open failed. The pointer
    // is therefore set just when the real VFS set its own.
    file->pMethods = of(file) ? &kMethods : nullptr;
    return rc;
  }

  // The entries are positional and must follow the order of sqlite3_io_methods. Version 3 covers
  // the shared-memory calls that WAL needs as well as xFetch and xUnfetch. Apart from the counting
  // in xSync, each entry passes its call on to the real file.
  static constexpr sqlite3_io_methods kMethods = {
      3,
      [](sqlite3_file* f) { return of(f)->xClose(real(f)); },
      [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return of(f)->xRead(real(f), p, n, at);
      },
      [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        return of(f)->xWrite(real(f), p, n, at);
      },
      [](sqlite3_file* f, sqlite3_int64 size) { return of(f)->xTruncate(real(f), size); },
      [](sqlite3_file* f, int flags) {
        // Syncs of the database file itself, as in a checkpoint, are not counted.
        if (own(f)->wal) ++own(f)->counter->syncs_;
        return of(f)->xSync(real(f), flags);
      },
      [](sqlite3_file* f, sqlite3_int64* size) { return of(f)->xFileSize(real(f), size); },
      [](sqlite3_file* f, int level) { return of(f)->xLock(real(f), level); },
      [](sqlite3_file* f, int level) { return of(f)->xUnlock(real(f), level); },
      [](sqlite3_file* f, int* out) { return of(f)->xCheckReservedLock(real(f), out); },
      [](sqlite3_file* f, int op, void* arg) { return of(f)->xFileControl(real(f), op, arg); },
      [](sqlite3_file* f) { return of(f)->xSectorSize(real(f)); },
      [](sqlite3_file* f) { return of(f)->xDeviceCharacteristics(real(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return of(f)->xShmMap(real(f), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) {
        return of(f)->xShmLock(real(f), offset, n, flags);
      },
      [](sqlite3_file* f) { of(f)->xShmBarrier(real(f)); },
      [](sqlite3_file* f, int remove) { return of(f)->xShmUnmap(real(f), remove); },
      [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return of(f)->xFetch(real(f), at, n, out);
      },
      [](sqlite3_file* f, sqlite3_int64 at, void* p) { return of(f)->xUnfetch(real(f), at, p); },
  };
};

TEST_F(LocalStoreTest, EveryWriteReachesTheDiskBeforeItAnswers) {
  // Declared before the store, so the store closes its files while the counter still exists.
  WalSyncCounter disk;
  auto store = open();
  // Gives the queueFail and queueDone cases an existing entry; a change that touches no row would
  // have nothing to sync.
  const std::int64_t no = store->queueAdd("a", "pertama").value();
  // The order matters: the remove needs the k written before it, and queueDone comes after
  // queueFail because it takes the entry away.
  const struct {
    const char* name;
    std::function<bool(LocalStore&)> write;
  } cases[] = {
      {"lokal_tulis", [](LocalStore& s) { return s.write("k", "v").ok(); }},
      {"lokal_hapus", [](LocalStore& s) { return s.remove("k").ok(); }},
      {"antrean_tambah", [](LocalStore& s) { return s.queueAdd("a", "x").ok(); }},
      {"antrean_gagal", [no](LocalStore& s) { return s.queueFail(no, "ditolak").ok(); }},
      {"antrean_selesai", [no](LocalStore& s) { return s.queueDone(no).ok(); }},
      {"a transaction of several",
       [](LocalStore& s) {
         // The steps share one count, so a sync at commit is enough; the calls inside the
         // transaction need not sync on their own.
         return s.begin().ok() && s.queueAdd("a", "y").ok() && s.write("k", "w").ok() &&
                s.commit().ok();
       }},
  };
  for (const auto& c : cases) {
    // Counts are compared before and after each case, as opening the store and earlier cases have
    // already added to the total. More than one sync per write is accepted.
    const int before = disk.syncs();
    ASSERT_TRUE(c.write(*store)) << c.name;
    EXPECT_GT(disk.syncs(), before) << c.name << " answered before its log was synced";
  }
}

}  // namespace
}  // namespace rimbawan::host
