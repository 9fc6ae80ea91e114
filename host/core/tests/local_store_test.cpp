#include "host/core/local_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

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
    std::int64_t value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
  }

  testing::TempFolder folder;
  system_clock::time_point now = system_clock::time_point(milliseconds(1'700'000'000'123));
};

TEST_F(LocalStoreTest, ValuesAreReadWrittenReplacedAndRemoved) {
  auto store = open();
  EXPECT_EQ(store->read("data:u:p").value(), std::nullopt);

  ASSERT_TRUE(store->write("data:u:p", R"({"a":1})").ok());
  EXPECT_EQ(store->read("data:u:p").value(), R"({"a":1})");
  EXPECT_EQ(scalar("SELECT diubah FROM simpanan"), 1'700'000'000'123);

  now += milliseconds(5);
  ASSERT_TRUE(store->write("data:u:p", "").ok());
  EXPECT_EQ(store->read("data:u:p").value(), "");
  EXPECT_EQ(scalar("SELECT diubah FROM simpanan"), 1'700'000'000'128);

  EXPECT_TRUE(store->remove("data:u:p").ok());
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
    ASSERT_TRUE(store->queueDone(highest).ok());
    auto next = store->queueAdd("akun-a", "{}").value();
    EXPECT_GT(next, highest);
    highest = next;
    ASSERT_TRUE(store->queueDone(highest).ok());
  }
  auto reopened = open();
  EXPECT_GT(reopened->queueAdd("akun-a", "{}").value(), highest);
}

TEST_F(LocalStoreTest, QueueListsOneAccountOldestFirstWithItsMarks) {
  auto store = open();
  auto a1 = store->queueAdd("a", "satu").value();
  now += milliseconds(1);
  auto b1 = store->queueAdd("b", "lain").value();
  auto a2 = store->queueAdd("a", "dua").value();

  ASSERT_TRUE(store->queueFail(a2, "ditolak 1").ok());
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
  EXPECT_TRUE(store->queueDone(no + 100).ok());
  EXPECT_TRUE(store->queueFail(no + 100, "e").ok());
  auto list = store->queueList("a").value();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].galat, std::nullopt);
}

TEST_F(LocalStoreTest, ClockBefore1970StampsZero) {
  now = system_clock::time_point(milliseconds(-86'400'000));
  auto store = open();
  ASSERT_TRUE(store->write("k", "v").ok());
  store->queueAdd("a", "x").value();
  EXPECT_EQ(scalar("SELECT diubah FROM simpanan"), 0);
  EXPECT_EQ(scalar("SELECT dibuat FROM antrean"), 0);
}

TEST_F(LocalStoreTest, ContentSurvivesRestartByteForByte) {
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
  EXPECT_EQ(scalar("SELECT count(*) FROM pragma_journal_mode WHERE journal_mode = 'wal'"), 1);
}

TEST_F(LocalStoreTest, FailedCommandReportsSqliteAndLeavesStoreUsable) {
  auto store = open(milliseconds(20));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  auto blocked = store->queueAdd("a", "x");
  ASSERT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.error(), "penyimpanan lokal: database is locked");

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->queueAdd("a", "x").ok());
  EXPECT_EQ(store->queueList("a").value().size(), 1u);
}

TEST_F(LocalStoreTest, OpeningFailsWithTheCause) {
  auto missingFolder = LocalStore::open(folder.path() / "tidak-ada" / "rimbawan-lokal.db");
  ASSERT_FALSE(missingFolder.ok());
  EXPECT_THAT(missingFolder.error(), StartsWith("unable to open database file"));

  std::ofstream(file()) << "bukan basis data, hanya teks yang cukup panjang untuk dikenali......";
  auto damaged = LocalStore::open(file());
  ASSERT_FALSE(damaged.ok());
  EXPECT_THAT(damaged.error(), HasSubstr("file is not a database"));
}

}  // namespace
}  // namespace rimbawan::host
