/*
 * Tests the timing of automatic checks without waiting. start() hands its task to ManualScheduler,
 * which only stores it; runNext() then runs the oldest task on the test's own thread, and that
 * task performs a check and queues the next one. The services are real and talk to the fixture
 * server, while EventLog and collect record what comes out.
 */
#include "host/core/update/update_schedule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "host/core/update/tests/update_fixtures.h"

namespace rimbawan::host::update {
namespace {

using namespace testing;  // NOLINT: the fixtures of this test folder
using ::testing::ElementsAre;

// Keeps scheduled tasks so the test decides when time passes.
struct ManualScheduler {
  std::deque<std::pair<std::chrono::milliseconds, std::function<void()>>> pending;
  std::vector<std::chrono::milliseconds> delays;

  // The returned function holds this, so the ManualScheduler must outlive the schedule that uses
  // it.
  Scheduler scheduler() {
    return [this](std::chrono::milliseconds delay, std::function<void()> task) {
      delays.push_back(delay);
      pending.emplace_back(delay, std::move(task));
    };
  }
  void runNext() {
    // The task leaves the queue before it runs, because running it queues its successor. pending
    // must not be empty here: front() of an empty deque is undefined.
    auto task = std::move(pending.front().second);
    pending.pop_front();
    task();
  }
};

class UpdateScheduleTest : public ::testing::Test {
 protected:
  UpdateService service(std::optional<std::string> override) {
    return UpdateService(
        settingsFor(server, signer), kRunningVersion, installer,
        [this](std::string_view n, const boost::json::value& p) { events(n, p); },
        [override] { return override; });
  }

  FixtureServer server;
  TestSigner signer;
  FakeInstaller installer;
  EventLog events;
  ManualScheduler clock;
  std::vector<std::string> lines;
  ErrorLine collect = [this](std::string_view line) { lines.emplace_back(line); };
};

TEST_F(UpdateScheduleTest, ChecksAfterFifteenSecondsThenEverySixHours) {
  const std::string package = "pemasang";
  server.serve("/desktop/latest.json", {.body = feedJson("0.2.5", server.url("/paket"),
                                                         signer.sign(bytesOf(package)).encode())});
  server.serve("/paket", {.body = package});
  auto s = service(std::nullopt);
  UpdateSchedule schedule(s, clock.scheduler(), collect);
  schedule.start();
  // start() only queues the first check; nothing has been asked of the server yet.
  EXPECT_FALSE(s.status());
  EXPECT_EQ(server.requests("/desktop/latest.json"), 0);

  clock.runNext();
  ASSERT_TRUE(s.status());
  EXPECT_EQ(events.events().back().first, kReadyEvent);
  clock.runNext();  // the ready update answers without a request
  EXPECT_EQ(server.requests("/desktop/latest.json"), 1);
  // One delay comes from start() and one from each of the two runs. chrono compares across units,
  // so 15 s equals 15000 ms.
  EXPECT_THAT(clock.delays,
              ElementsAre(std::chrono::seconds(15), std::chrono::hours(6), std::chrono::hours(6)));
  EXPECT_TRUE(lines.empty());
}

TEST_F(UpdateScheduleTest, FailedCheckWritesOneLineAndTriesAgainLater) {
  auto s = service("https://127.0.0.1:1/desktop/latest.json");
  UpdateSchedule schedule(s, clock.scheduler(), collect);
  schedule.start();
  clock.runNext();
  clock.runNext();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], ::testing::StartsWith("cek pembaruan: gagal mengambil info rilis: "));
  EXPECT_EQ(lines[0].find('\n'), std::string::npos);
  // Two runs have left one task: a failed check queues exactly one successor too.
  EXPECT_EQ(clock.pending.size(), 1u);
  EXPECT_EQ(clock.delays.back(), std::chrono::hours(6));
}

}  // namespace
}  // namespace rimbawan::host::update
