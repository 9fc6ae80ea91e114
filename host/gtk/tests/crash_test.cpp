// A power cut or a kill must not lose a queued entry the page was told is saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "host/core/local_store.h"
#include "host/gtk/tests/host_session.h"

extern char** environ;

namespace rimbawan::host::gtk::testing {
namespace {

constexpr const char* kPage = R"(<!doctype html><meta charset="utf-8"><script>
(async () => {
  const api = window.__HOST_API__;
  for (let i = 0; i < 1000; i++) {
    const no = await api.invoke('antrean_tambah', { akun: 'tabrakan', isi: JSON.stringify({ i }) });
    await api.invoke('uji_diterima', { no });
  }
})();
</script>)";

// Reads the numbers a child reports, up to `wanted` of them or until `limit` passes.
class Reports {
 public:
  explicit Reports(int fd) : fd_(fd) {}
  void read(std::set<std::int64_t>& into, std::size_t wanted, int limitMs) {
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
        into.insert(std::stoll(line_));
        line_.clear();
        ++got;
      }
    }
  }

 private:
  int fd_;
  std::string line_;
};

TEST(Crash, EveryAcknowledgedEntrySurvivesSigkill) {
  HostHome home;
  home.writeFile(home.web() / "tabrakan.html", kPage);
  std::set<std::int64_t> acknowledged;

  for (int round = 0; round < 20; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string self = "/proc/self/exe", mode = "--crash-child", web = home.web().string();
    char* argv[] = {self.data(), mode.data(), web.data(), nullptr};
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
  std::set<std::int64_t> stored;
  auto entries = store.value()->queueList("tabrakan");
  ASSERT_TRUE(entries.ok()) << entries.error();
  for (const auto& e : entries.value()) stored.insert(e.no);
  std::size_t lost = 0;
  for (auto no : acknowledged) lost += stored.count(no) == 0;
  EXPECT_EQ(lost, 0u) << "of " << acknowledged.size() << " acknowledged entries";
}

}  // namespace
}  // namespace rimbawan::host::gtk::testing
