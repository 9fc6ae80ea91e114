/*
 * These tests check how StoreLane runs commands on its own thread, gathers waiting ones into a
 * single commit and sends the replies to the main thread. The fixture numbers an answer slot when
 * a command is sent and fills it when the reply runs, so answers can be compared in sending order.
 * Gate holds the lane busy to make batches predictable, and restart reopens the file to see what
 * was really kept. Locking, a full disk and a second host are produced for real, with SQLite and a
 * process limit.
 */
#include "host/core/store_lane.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <atomic>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <csignal>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include "host/core/store_commands.h"
#include "host/core/tests/main_queue.h"
#include "host/core/tests/temp_folder.h"

namespace rimbawan::host {
namespace {

namespace json = boost::json;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// Holds the lane inside a command of its own until the gate goes out of scope, so that every
// command sent meanwhile gathers into the next batch.
class Gate {
 public:
  // The constructor returns only once the lane is inside the blocking job. Without that wait,
  // commands sent next could join the gate's own batch and the batch counts would vary.
  explicit Gate(StoreLane& lane) {
    std::future<void> open = open_.get_future();
    std::promise<void> held;
    std::future<void> isHeld = held.get_future();
    // The promise and future are move-only, while a job may have to be copyable, so they travel in
    // shared pointers. This also keeps them alive if the job outlasts the constructor.
    lane.post(
        [held = std::make_shared<std::promise<void>>(std::move(held)),
         open = std::make_shared<std::future<void>>(std::move(open))](LocalStore&) {
          held->set_value();
          open->wait();
          return CommandResult::success(nullptr);
        },
        [](const CommandResult&) {});
    isHeld.wait();
  }
  // Opening the gate does not wait for the lane to finish. The commands sent meanwhile are still
  // to be run and their replies collected.
  ~Gate() { open_.set_value(); }
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

 private:
  std::promise<void> open_;
};

class StoreLaneTest : public ::testing::Test {
 protected:
  StoreLaneTest() { start(); }

  const std::filesystem::path& file() const { return file_; }

  // The busy time is how long the store waits for another holder of the file. Tests that expect a
  // lock error pass a short one so that they need not wait five seconds.
  void start(std::chrono::milliseconds busy = std::chrono::milliseconds(5000)) {
    auto store = LocalStore::open(file(), {[] { return clock; }, busy});
    ASSERT_TRUE(store.ok()) << store.error();
    // Each call of this callback is counted as one batch, since the lane hands over a batch's
    // replies as one task.
    lane = std::make_unique<StoreLane>(std::move(store.value()), [this](auto task) {
      ++batches;
      main.post(std::move(task));
    });
    // The table outlives each lane, so the commands are registered again after every start to
    // reach the new one.
    addStoreCommands(table, *lane);
  }
  // The host closing and starting again, on the same file or on a new one.
  void restart(std::optional<std::filesystem::path> newFile = std::nullopt) {
    // The old lane is destroyed first, so its work is finished and the file is closed before it is
    // opened again. Replies it left behind are then run while their slots still exist.
    lane.reset();
    main.runPosted();
    if (newFile) file_ = *newFile;
    start();
  }

  // Sends a command as the page does; its answer, the JSON result or "!" and the error text,
  // lands in `answers` once the lane replies.
  void send(std::string_view name, std::string_view args) {
    table.invoke(name, json::parse(args), "rimbawan-app://app/", answerInNextSlot());
  }
  // Queues work of the test's own on the lane, answered like a command.
  void post(StoreLane::Job job) { lane->post(std::move(job), answerInNextSlot()); }
  // The slot index is captured instead of a reference, because a later send can grow the vector
  // and move its strings. A reply must therefore run before answers is cleared, or its index would
  // point past the end.
  CommandTable::Reply answerInNextSlot() {
    std::size_t slot = answers.size();
    answers.emplace_back();
    return [this, slot](const CommandResult& r) {
      answers[slot] = r.ok() ? json::serialize(r.value()) : "!" + r.error();
      ++answered;
    };
  }
  void waitForAnswers() {
    // Counting replies, and not looking for filled slots, also works when a reply arrives out of
    // order.
    main.runUntil([this] { return answered == answers.size(); });
  }
  std::vector<std::string> takeAnswers() {
    waitForAnswers();
    // Both the counter and the vector start again from zero, which holds only because every
    // outstanding reply has just run.
    answered = 0;
    return std::exchange(answers, {});
  }

  // A fixed clock makes the creation time in listings 1000 every time.
  static constexpr std::chrono::system_clock::time_point clock{std::chrono::milliseconds(1000)};
  testing::TempFolder folder;
  std::filesystem::path file_ = folder.path() / "rimbawan-lokal.db";
  testing::MainQueue main;
  // Atomic because the lane's callback raises it away from the main thread while tests read and
  // reset it there. The answers and their counter need no lock, since replies run on the main
  // thread.
  std::atomic<int> batches = 0;
  std::vector<std::string> answers;
  std::size_t answered = 0;
  CommandTable table{[](std::string_view) { return true; }, [](auto) {}, [](auto) {}};
  // Declared last, so it is destroyed first, while the queue, counters and folder that its thread
  // may still use exist.
  std::unique_ptr<StoreLane> lane;
};

struct Step {
  const char* command;
  const char* args;
  const char* answer;
};

// The name is also used as the database file name, so it must be unique and valid as one.
struct BatchCase {
  const char* name;
  std::vector<Step> together;      // sent while the lane is busy: one batch
  std::vector<Step> afterRestart;  // one at a time, after the host started again
};

std::vector<std::string> answersOf(const std::vector<Step>& steps) {
  std::vector<std::string> out;
  for (const Step& s : steps) out.emplace_back(s.answer);
  return out;
}

// Each case is checked twice: by the answers of the batch, and by what a newly opened store reads
// from the file.
TEST_F(StoreLaneTest, CommandsSentTogetherRunInOrderInOneCommitAndSurviveRestart) {
  const BatchCase cases[] = {
      {"a read after a write sees it",
       {{"lokal_tulis", R"({"kunci":"k","nilai":"satu"})", "null"},
        {"lokal_baca", R"({"kunci":"k"})", R"("satu")"},
        {"lokal_tulis", R"({"kunci":"k","nilai":"dua"})", "null"},
        {"lokal_baca", R"({"kunci":"k"})", R"("dua")"},
        {"lokal_hapus", R"({"kunci":"k"})", "null"},
        {"lokal_baca", R"({"kunci":"k"})", "null"},
        {"lokal_tulis", R"({"kunci":"tetap","nilai":"ada"})", "null"}},
       {{"lokal_baca", R"({"kunci":"k"})", "null"},
        {"lokal_baca", R"({"kunci":"tetap"})", R"("ada")"}}},
      {"a failing command leaves the others committed",
       {{"antrean_tambah", R"({"akun":"a","isi":"x1"})", "1"},
        {"antrean_tambah", R"({"akun":"a"})", "!antrean_tambah: argumen isi tidak ada"},
        {"antrean_gagal", R"({"no":1,"galat":5})",
         "!antrean_gagal: argumen galat harus berupa teks"},
        {"antrean_tambah", R"({"akun":"a","isi":"x2"})", "2"},
        {"antrean_gagal", R"({"no":2,"galat":"ditolak"})", "null"}},
       {{"antrean_daftar", R"({"akun":"a"})",
         R"([{"no":1,"isi":"x1","dibuat":1000,"galat":null},)"
         R"({"no":2,"isi":"x2","dibuat":1000,"galat":"ditolak"}])"}}},
      {"queue numbers are never given twice",
       {{"antrean_tambah", R"({"akun":"a","isi":"p"})", "1"},
        {"antrean_selesai", R"({"no":1})", "null"},
        {"antrean_tambah", R"({"akun":"a","isi":"q"})", "2"},
        {"antrean_selesai", R"({"no":2})", "null"},
        {"antrean_daftar", R"({"akun":"a"})", "[]"}},
       {{"antrean_tambah", R"({"akun":"a","isi":"r"})", "3"},
        {"antrean_daftar", R"({"akun":"b"})", "[]"}}},
  };
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new file for each case lets its queue numbers begin at 1 again.
    restart(folder.path() / (std::string(c.name) + ".db"));
    batches = 0;
    {
      // The gate must close before the first send and open before the answers are awaited. Waiting
      // inside this block would never end.
      Gate gate(*lane);
      for (const Step& s : c.together) send(s.command, s.args);
    }
    EXPECT_THAT(takeAnswers(), ElementsAreArray(answersOf(c.together)));
    EXPECT_EQ(batches, 2) << "the gate's batch, then one for all the commands sent meanwhile";

    restart();
    for (const Step& s : c.afterRestart) {
      send(s.command, s.args);
      // Waiting after each send keeps these commands in batches of their own.
      waitForAnswers();
    }
    EXPECT_THAT(takeAnswers(), ElementsAreArray(answersOf(c.afterRestart)));
  }
}

TEST_F(StoreLaneTest, WorkRunsOffTheMainThreadAndRepliesOnIt) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id workedOn, repliedOn;
  lane->post(
      [&](LocalStore&) {
        workedOn = std::this_thread::get_id();
        return CommandResult::success(nullptr);
      },
      [&](const CommandResult&) { repliedOn = std::this_thread::get_id(); });
  // A default thread id belongs to no running thread, so it serves as the sign that the reply has
  // not run yet.
  main.runUntil([&] { return repliedOn != std::thread::id(); });
  EXPECT_NE(workedOn, mainThread);
  EXPECT_EQ(repliedOn, mainThread);
}

// Each command is undone on its own within the shared commit: a failure takes back its own writes,
// while its neighbours stay.
TEST_F(StoreLaneTest, AFailingCommandUndoesEverythingItDidButNothingElse) {
  {
    Gate gate(*lane);
    send("antrean_tambah", R"({"akun":"a","isi":"sebelum"})");
    // Both writes succeed before the job reports failure, so there is real work to undo in the
    // queue as well as in the key store.
    post([](LocalStore& store) {
      EXPECT_TRUE(store.queueAdd("a", "separuh").ok());
      EXPECT_TRUE(store.write("separuh", "x").ok());
      return CommandResult::failure("gagal di tengah jalan");
    });
    send("antrean_tambah", R"({"akun":"a","isi":"sesudah"})");
  }
  EXPECT_THAT(takeAnswers(), ElementsAreArray({"1", "!gagal di tengah jalan", "2"}))
      << "the undone entry's number is given again";
  restart();
  send("antrean_daftar", R"({"akun":"a"})");
  send("lokal_baca", R"({"kunci":"separuh"})");
  EXPECT_THAT(takeAnswers(), ElementsAreArray({R"([{"no":1,"isi":"sebelum","dibuat":1000,)"
                                               R"("galat":null},{"no":2,"isi":"sesudah",)"
                                               R"("dibuat":1000,"galat":null}])",
                                               "null"}));
}

// Closing drains the queue first. A command sent afterwards still gets a reply, an error, so no
// caller is left waiting.
TEST_F(StoreLaneTest, ClosingRunsEverythingQueuedInOrderAndRefusesWhatComesLater) {
  constexpr int kEntries = 300;
  for (int i = 0; i < kEntries; ++i) send("antrean_tambah", R"({"akun":"a","isi":"x"})");
  lane->close();
  send("lokal_baca", R"({"kunci":"k"})");
  // No waiting is needed: once close has returned, every reply must already have been posted.
  main.runPosted();
  // The 300 appends and the one refused read give 301 replies. This is asserted first, because the
  // checks below index into the answers.
  ASSERT_EQ(answered, kEntries + 1u);
  for (int i = 0; i < kEntries; ++i) EXPECT_EQ(answers[i], std::to_string(i + 1));
  EXPECT_EQ(answers.back(), "!penyimpanan lokal: penyimpanan sudah ditutup");

  answers.clear();
  answered = 0;
  restart();
  send("antrean_tambah", R"({"akun":"a","isi":"x"})");
  // The 300 entries were kept, so the next number after the restart is 301.
  EXPECT_THAT(takeAnswers(), ElementsAreArray({std::to_string(kEntries + 1)}));
}

TEST_F(StoreLaneTest, AnotherProgramHoldingTheFileFailsEachCommandWithTheStoreError) {
  lane.reset();
  // With a 20 ms busy time the lock error comes quickly.
  start(std::chrono::milliseconds(20));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // An exclusive transaction on a second connection keeps the lane's store from starting its own.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  send("antrean_tambah", R"({"akun":"a","isi":"x"})");
  send("lokal_tulis", R"({"kunci":"k","nilai":"v"})");
  EXPECT_THAT(takeAnswers(), Each("!penyimpanan lokal: database is locked"));

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The lane must recover by itself once the lock is gone. The number is 1 because the failed
  // append took none.
  send("antrean_tambah", R"({"akun":"a","isi":"x"})");
  EXPECT_THAT(takeAnswers(), ElementsAreArray({"1"}));
}

// Lets no file of this process grow past its size now, the way a full disk refuses writes.
class FullDisk {
 public:
  // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead, and SQLite can report it. Only the soft limit
  // is lowered, so it can be raised again without privileges.
  explicit FullDisk(rlim_t limit) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit now = previous_;
    now.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &now);
  }
  // The limit is lifted before the signal's old handling returns, so no write can meet the limit
  // with the signal active.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int);
};

// Commands that succeeded one by one must still answer with an error if the commit they share
// fails, since nothing they did was kept.
TEST_F(StoreLaneTest, AFailedCommitFailsEveryCommandOfItsBatchWithTheStoreError) {
  send("antrean_tambah", R"({"akun":"a","isi":"aman"})");
  EXPECT_THAT(takeAnswers(), ElementsAreArray({"1"}));

  const std::string big(200'000, 'x');  // more than the log file can take
  const std::string bigArgs = R"({"akun":"a","isi":")" + big + R"("})";
  {
    // The limit is the log's present size plus 4096 bytes, far less than the 200,000 byte entry
    // needs. It holds for the whole process, so it is kept to this block.
    FullDisk full(std::filesystem::file_size(file().string() + "-wal") + 4096);
    {
      Gate gate(*lane);
      send("lokal_tulis", R"({"kunci":"k","nilai":"v"})");
      send("antrean_tambah", bigArgs);
      // The read fails too: it would have answered with the value written just before it, which
      // was never committed.
      send("lokal_baca", R"({"kunci":"k"})");
    }
    auto failed = takeAnswers();
    ASSERT_EQ(failed.size(), 3u);
    EXPECT_THAT(failed[0], StartsWith("!penyimpanan lokal: "));
    // One commit failed, so all three commands carry the same error text.
    EXPECT_THAT(failed, Each(failed[0]));
  }

  // Nothing of the failed batch was kept, and the store works again once the disk has room.
  send("lokal_baca", R"({"kunci":"k"})");
  send("antrean_tambah", bigArgs);
  send("antrean_daftar", R"({"akun":"kosong"})");
  // The key is absent and the entry gets number 2, which the undone append had not used up.
  EXPECT_THAT(takeAnswers(), ElementsAreArray({"null", "2", "[]"}));
  restart();
  send("lokal_baca", R"({"kunci":"k"})");
  EXPECT_THAT(takeAnswers(), ElementsAreArray({"null"}));
}

// Two running hosts (two sessions of one user) share the file: each command waits for the other
// host's commit instead of failing, no number is given twice, and every answered entry is kept.
TEST_F(StoreLaneTest, TwoHostsOnOneFileKeepEveryEntryUnderItsOwnNumber) {
  auto second = LocalStore::open(file(), {[] { return clock; }, std::chrono::milliseconds(5000)});
  ASSERT_TRUE(second.ok()) << second.error();
  // Both lanes reply through the same main queue, so the answer slots are filled from one thread
  // only.
  StoreLane other(std::move(second.value()), [this](auto task) { main.post(std::move(task)); });

  constexpr int kEach = 1000;
  std::vector<std::string> sent;
  for (int i = 0; i < kEach; ++i) {
    // Sending in turn to both hosts makes their commits compete for the file throughout the test.
    for (StoreLane* host : {lane.get(), &other}) {
      std::string isi = (host == &other ? "b" : "a") + std::to_string(i);
      sent.push_back(isi);
      // A listing before the append, as a flush followed by a save sends them: the read must
      // not keep the host from writing once the other host has committed.
      host->post(
          [isi](LocalStore& store) {
            // A failed listing is reported as the command's error, so a lock problem in the read
            // shows up in the final comparison.
            if (auto list = store.queueList("a"); !list.ok()) {
              return CommandResult::failure(list.error());
            }
            auto no = store.queueAdd("a", isi);
            return no.ok() ? CommandResult::success(no.value())
                           : CommandResult::failure(no.error());
          },
          answerInNextSlot());
    }
  }
  // Slot i belongs to sent[i] whichever host answers first, because both are added in the same
  // loop step.
  std::vector<std::string> numbers = takeAnswers();
  other.close();
  main.runPosted();

  std::map<std::string, std::string> answered;  // number → text
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Insertion fails if the number is already a key, so a number given to two entries is caught
    // here.
    EXPECT_TRUE(answered.emplace(numbers[i], sent[i]).second) << numbers[i] << " for " << sent[i];
  }
  restart();
  send("antrean_daftar", R"({"akun":"a"})");
  std::map<std::string, std::string> stored;
  const json::value listed = json::parse(takeAnswers().at(0));
  for (const auto& e : listed.as_array()) {
    // The number is serialized just as the answers were, so the keys of both maps compare as equal
    // text.
    stored[json::serialize(e.at("no"))] = std::string(e.at("isi").as_string());
  }
  // Equality covers both directions: an answered entry that was lost and a stored one that was
  // never answered would both show. With 1000 entries from each host, both maps should hold 2000.
  EXPECT_EQ(stored, answered);
}

}  // namespace
}  // namespace rimbawan::host
