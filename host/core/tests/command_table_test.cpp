/*
 * Drives the command table without threads. The fixture hands it two posters that merely store
 * tasks, and a test drains those queues itself to decide when background work and main-thread
 * replies happen. The counter runs and the list replies show whether a handler ran and what was
 * answered.
 */
#include "host/core/command_table.h"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <deque>

namespace rimbawan::host {
namespace {

namespace json = boost::json;

// Background and main-thread queues that the test drains by hand.
struct Queues {
  std::deque<CommandTable::Task> background, main;
  // Each task leaves the queue before it runs, so a task that posts to the same queue does not
  // disturb the loop, and its new task is drained too.
  static void drain(std::deque<CommandTable::Task>& q) {
    while (!q.empty()) {
      auto t = std::move(q.front());
      q.pop_front();
      t();
    }
  }
};

class CommandTableTest : public ::testing::Test {
 protected:
  // The page check compares a prefix that ends in a slash, so a page on host appx does not pass
  // for app.
  CommandTableTest()
      : table([](std::string_view url) { return url.starts_with("rimbawan-app://app/"); },
              [this](auto t) { queues.background.push_back(std::move(t)); },
              [this](auto t) { queues.main.push_back(std::move(t)); }) {
    table.add("gema", [this](const json::object& args) {
      ++runs;
      return CommandResult::success(args);
    });
    table.addBackground("lambat", [this](const json::object&) {
      ++runs;
      return CommandResult::failure("cek: gagal");
    });
  }

  std::vector<std::string> replies;
  void reply(const CommandResult& r) { replies.push_back(r.ok() ? "ok" : r.error()); }

  Queues queues;
  int runs = 0;
  // Declared after queues and runs, which its lambdas use, so it is destroyed before them.
  CommandTable table;
};

// Each refusal is answered during invoke, as neither queue is drained here. The five calls fail on
// the page, the page again, the command name, the argument type, and the page for a background
// command, which must not even be queued.
TEST_F(CommandTableTest, RefusesBeforeRunningAnything) {
  auto record = [this](const CommandResult& r) { reply(r); };
  table.invoke("gema", json::object(), "https://evil.example/", record);
  table.invoke("gema", json::object(), "rimbawan-app://appx/", record);
  table.invoke("tidak_ada", json::object(), "rimbawan-app://app/", record);
  table.invoke("gema", json::parse("[]"), "rimbawan-app://app/", record);
  table.invoke("lambat", json::object(), "data:text/html,x", record);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(queues.background.empty());
  EXPECT_EQ(replies, (std::vector<std::string>{"halaman ini tidak boleh memanggil perintah host",
                                               "halaman ini tidak boleh memanggil perintah host",
                                               "perintah tidak dikenal: tidak_ada",
                                               "gema: argumen harus berupa objek",
                                               "halaman ini tidak boleh memanggil perintah host"}));
}

TEST_F(CommandTableTest, MainThreadCommandsAnswerAtOnce) {
  json::value answer;
  // The reply writes to a local by reference, which works because it is called before invoke
  // returns.
  table.invoke("gema", json::parse(R"({"a":1})"), "rimbawan-app://app/index.html",
               [&](const CommandResult& r) { answer = r.value(); });
  EXPECT_EQ(answer, json::parse(R"({"a":1})"));
}

TEST_F(CommandTableTest, BackgroundCommandsRunOnThePoolAndAnswerOnTheMainThread) {
  table.invoke("lambat", json::object(), "rimbawan-app://app/",
               [this](const CommandResult& r) { reply(r); });
  // Work and reply are separate steps: invoke just queues, draining background runs the handler,
  // and the answer appears once main is drained.
  EXPECT_EQ(runs, 0);
  Queues::drain(queues.background);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(replies.empty());
  Queues::drain(queues.main);
  EXPECT_EQ(replies, std::vector<std::string>{"cek: gagal"});
}

}  // namespace
}  // namespace rimbawan::host
