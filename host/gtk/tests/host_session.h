#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/core/placement.h"
#include "host/core/tests/temp_folder.h"
#include "host/gtk/app.h"

namespace rimbawan::host::gtk::testing {

using namespace std::chrono_literals;

// Unless already inside one, runs this program again under xvfb-run and dbus-run-session, which
// end with it, and does not return; inside, returns at once.
void runUnderOwnDisplay(int argc, char** argv);

// Runs the main loop until `done` holds or the time is up; false on time-out.
bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s);

// A host running in this process under the test's display, driven from inside its event loop.
class Session {
 public:
  explicit Session(App& app);
  ~Session();

  App& app() { return app_; }
  WebKitWebView* view();

  void load(const std::string& url);
  void waitForLoad();
  // Runs the body of an async function in the page; the result as JSON text, or "!" followed by
  // the exception's message.
  std::string js(const std::string& body);

 private:
  static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);

  App& app_;
  gulong handler_;
  int loadsFinished_ = 0;
  int loadsSeen_ = 0;
};

// A private home for one test: data, cache and config folders, and the pages it serves.
class HostHome {
 public:
  HostHome();
  const std::filesystem::path& root() const { return folder_.path(); }
  std::filesystem::path dataFolder() const { return root() / "data" / "rimbawan"; }
  std::filesystem::path web() const { return root() / "web"; }
  void writeFile(const std::filesystem::path& path, const std::string& content) const;
  std::string readFile(const std::filesystem::path& path) const;

 private:
  rimbawan::host::testing::TempFolder folder_;
};

// Options for a host serving `home.web()` at the app's own origin.
AppOptions testOptions(const HostHome& home, const AssetSource& assets);

// Runs a host to the end of its event loop; `body` runs once its first page has loaded, and the
// window closes after it. Returns the exit code.
int runHost(AppOptions options, const std::function<void(Session&)>& body);

// The real executable, started with this process's environment.
class ChildProcess {
 public:
  // `output`, when given, receives the child's standard output and error streams.
  explicit ChildProcess(std::vector<std::string> args,
                        const std::optional<std::filesystem::path>& output = std::nullopt);
  ~ChildProcess();
  // Waits, running the main loop; the exit status, or nothing on time-out.
  std::optional<int> wait(std::chrono::milliseconds limit = 20s);
  void signal(int number);

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// The mapped top-level window with this title on the test display, in screen coordinates.
std::optional<Rect> mappedWindow(const char* title);

}  // namespace rimbawan::host::gtk::testing
