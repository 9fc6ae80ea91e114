// A power cut or a kill must not lose a queued entry the page was told is saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "host/core/local_store.h"
#include "host/gtk/tests/host_session.h"

extern char** environ;

namespace rimbawan::host::gtk::testing {
namespace {

// Pages that queue 1,000 entries and report each one, its number and its text, once
// `antrean_tambah` has answered it: one call at a time, or 64 in flight all the time. Each
// run's texts are its own, so a number given again after a lost entry does not hide the loss.
struct Page {
  const char* name;
  const char* html;
};
void PrintTo(const Page& page, std::ostream* out) { *out << page.name; }

constexpr Page kPages[] = {
    {"menunggu", R"(<!doctype html><meta charset="utf-8"><script>
(async () => {
  const api = window.__HOST_API__;
  const run = Math.random().toString(36).slice(2);
  for (let i = 0; i < 1000; i++) {
    const isi = JSON.stringify({ run, i });
    const no = await api.invoke('antrean_tambah', { akun: 'tabrakan', isi });
    await api.invoke('uji_diterima', { no, isi });
  }
})();
</script>)"},
    {"serentak", R"(<!doctype html><meta charset="utf-8"><script>
(async () => {
  const api = window.__HOST_API__;
  const run = Math.random().toString(36).slice(2);
  let next = 0;
  const keepSending = async () => {
    while (next < 1000) {
      const isi = JSON.stringify({ run, i: next++ });
      const no = await api.invoke('antrean_tambah', { akun: 'tabrakan', isi });
      api.invoke('uji_diterima', { no, isi });
    }
  };
  await Promise.all(Array.from({ length: 64 }, keepSending));
})();
</script>)"},
};

// Numbers and texts of the entries the page was told are saved.
using Acknowledged = std::set<std::pair<std::int64_t, std::string>>;

// Reads the "number, tab, text" lines a child reports, up to `wanted` of them or until `limit`
// passes.
class Reports {
 public:
  explicit Reports(int fd) : fd_(fd) {}
  void read(Acknowledged& into, std::size_t wanted, int limitMs) {
    std::size_t got = 0;
    while (got < wanted) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, limitMs) <= 0) return;
      char chunk[4096];
      ssize_t n = ::read(fd_, chunk, sizeof chunk);
      if (n <= 0) return;
      for (ssize_t i = 0; i < n; ++i) {
        if (chunk[i] != '\n') {
          line_ += chunk[i];
          continue;
        }
        auto tab = line_.find('\t');
        into.emplace(std::stoll(line_.substr(0, tab)), line_.substr(tab + 1));
        line_.clear();
        ++got;
      }
    }
  }

 private:
  int fd_;
  std::string line_;
};

class Crash : public ::testing::TestWithParam<Page> {};

TEST_P(Crash, EveryAcknowledgedEntrySurvivesSigkill) {
  HostHome home;
  const std::string page = std::string(GetParam().name) + ".html";
  home.writeFile(home.web() / page, GetParam().html);
  Acknowledged acknowledged;

  for (int round = 0; round < 20; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string self = "/proc/self/exe", mode = "--crash-child", web = home.web().string(),
                start = "/" + page;
    char* argv[] = {self.data(), mode.data(), web.data(), start.data(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);

    // Kill at a different point of the run each round.
    std::size_t before = acknowledged.size();
    Reports reports(pipeFds[0]);
    reports.read(acknowledged, 20 + (round * 131) % 900, 30'000);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // What the child wrote before it died is still in the pipe.
    reports.read(acknowledged, SIZE_MAX, 100);
    close(pipeFds[0]);
    ASSERT_GT(acknowledged.size(), before) << "round " << round << ": the page queued nothing";
  }

  auto store = LocalStore::open(home.dataFolder() / "rimbawan-lokal.db");
  ASSERT_TRUE(store.ok()) << store.error();
  std::map<std::int64_t, std::string> stored;
  auto entries = store.value()->queueList("tabrakan");
  ASSERT_TRUE(entries.ok()) << entries.error();
  for (const auto& e : entries.value()) stored[e.no] = e.isi;
  std::size_t lost = 0;
  for (const auto& [no, isi] : acknowledged) {
    auto found = stored.find(no);
    lost += found == stored.end() || found->second != isi;
  }
  EXPECT_EQ(lost, 0u) << "of " << acknowledged.size() << " acknowledged entries";
}

INSTANTIATE_TEST_SUITE_P(Pages, Crash, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<Page>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace rimbawan::host::gtk::testing
