// Cold start of the host to the first painted frame of the embedded web client, against the
// same window showing an empty page. Each sample is a fresh process with a fresh data folder.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/core/web_address.h"
#include "host/gtk/tests/host_session.h"
#include "host/gtk/web_client_assets.h"

using namespace rimbawan::host;
using namespace rimbawan::host::gtk::testing;

namespace {

constexpr int kSamples = 5;

// Wall-clock milliseconds since the Unix epoch. The page reports its paint time on the same scale
// (performance.timeOrigin + performance.now()), so the two can be subtracted; a steady clock would
// have an unrelated zero.
double epochMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// In the page: wait until the client has rendered something, then for the frame that shows it.
constexpr const char* kFirstPaint = R"(
  await new Promise((done) => {
    const ready = () => {
      const root = document.getElementById('root');
      return document.body && (!root || root.childElementCount > 0);
    };
    const check = () => ready()
      ? requestAnimationFrame(() => requestAnimationFrame(done))
      : setTimeout(check, 1);
    check();
  });
  return performance.timeOrigin + performance.now();)";

// Runs one measurement in the fresh process and prints it as a single number, which sample() reads
// from the pipe. The clock starts here, so fork and exec are not counted, but setting up the
// folder and the options is.
int child(const char* what) {
  double started = epochMs();
  HostHome home;
  home.writeFile(home.web() / "index.html", "<!doctype html><title>Rimbawan</title>");
  FolderAssets empty(home.web());
  gtk::AppOptions options =
      testOptions(home, std::strcmp(what, "client") == 0 ? gtk::webClientAssets()
                                                         : static_cast<const AssetSource&>(empty));
  // If no time is ever stored, the printed difference is negative and main() counts the sample as
  // failed.
  double painted = 0;
  runHost(std::move(options), [&](Session& s) { painted = std::stod(s.js(kFirstPaint)); });
  std::printf("%.1f\n", painted - started);
  return painted > 0 ? 0 : 1;
}

double sample(const char* self, const char* what) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    execl(self, self, "--child", what, nullptr);
    // Reached only when exec fails. _exit skips the exit handlers and stdio buffers inherited from
    // the parent, and the empty output makes sample() return -1.
    _exit(127);
  }
  // While the parent holds its own write end open, the read loop below can never see end of file.
  close(fds[1]);
  std::string out;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return out.empty() ? -1 : std::stod(out);
}

// Sorts its own copy. With five samples the result is index 2, the third smallest; the vector must
// not be empty.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // A child has to branch off here, or it would start samples of its own.
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return child(argv[2]);
  runUnderOwnDisplay(argc, argv);
  std::vector<double> client, empty;
  for (int i = 0; i < kSamples; ++i) {
    client.push_back(sample("/proc/self/exe", "client"));
    empty.push_back(sample("/proc/self/exe", "empty"));
  }
  if (*std::min_element(client.begin(), client.end()) < 0 ||
      *std::min_element(empty.begin(), empty.end()) < 0) {
    std::fprintf(stderr, "a sample failed\n");
    return 1;
  }
  double a = median(client), b = median(empty);
  std::printf("cold start to first paint, web client: %.0f ms\n", a);
  std::printf("cold start to first paint, empty page: %.0f ms\n", b);
  // The goal is only printed: 450 ms against 300 ms shows 1.50, and a higher ratio still exits
  // with 0.
  std::printf("ratio: %.2f (goal <= 1.50)\n", a / b);
  return 0;
}
