/*
 * Runs a host inside the test process and lets the test steer it. The program first restarts
 * itself under a private X display and session bus; HostHome then points the environment at a
 * temporary home, which has to happen before a host starts. runHost hands the test body a Session
 * from within the event loop. Waiting goes through spinUntil, which keeps iterating the main loop,
 * so the host goes on working while the test waits for it. ChildProcess covers programs started
 * beside it, which inherit the same environment.
 */
#include "host/gtk/tests/host_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/core/product.h"
#include "host/core/web_address.h"
#include "host/gtk/main_window.h"

// Last: Xlib's macros clash with C++ headers.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

extern char** environ;

namespace rimbawan::host::gtk::testing {

void runUnderOwnDisplay(int argc, char** argv) {
  // The variable is inherited across execvp, so the restarted program returns here instead of
  // restarting without end.
  if (std::getenv("RIMBAWAN_TEST_DISPLAY")) return;
  setenv("RIMBAWAN_TEST_DISPLAY", "1", 1);
  // ctest runs window tests in parallel, and xvfb-run -a alone lets two of them pick the same free
  // display at once; starting each search from a number of its own keeps them apart.
  std::string first = std::to_string(200 + getpid() % 30000);
  // With process id 61234 the search starts at display 200 + 1234 = 1434. The 1280x1024 screen is
  // the size the placement test checks window edges against.
  std::vector<std::string> args = {"xvfb-run", "-a", "-n", first, "-s",
                                   "-screen 0 1280x1024x24 -nolisten tcp", "dbus-run-session", "--"};
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
  // These pointers refer into the strings of args, which must stay unchanged until execvp.
  std::vector<char*> raw;
  for (auto& a : args) raw.push_back(a.data());
  raw.push_back(nullptr);
  // execvp returns only when it failed, so the lines after it are the error path.
  execvp(raw[0], raw.data());
  std::cerr << "xvfb-run: " << std::strerror(errno) << "\n";
  std::exit(127);
}

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  // Blocks in the loop between events; a short timer wakes it to look at `done` and the clock.
  auto end = std::chrono::steady_clock::now() + limit;
  guint tick = g_timeout_add(
      10, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  bool met;
  // The condition is looked at before the clock: a limit of zero still tests it once, and one that
  // comes true at the deadline still counts.
  while (!(met = done()) && std::chrono::steady_clock::now() < end) {
    g_main_context_iteration(nullptr, TRUE);
  }
  g_source_remove(tick);
  return met;
}

Session::Session(App& app) : app_(app) {
  handler_ = g_signal_connect(view(), "load-changed", G_CALLBACK(onLoadChanged), this);
}

Session::~Session() {
  // runHost closes the window before its Session ends; once the window is gone there is no view
  // left to disconnect from.
  if (app_.window()) g_signal_handler_disconnect(view(), handler_);
}

WebKitWebView* Session::view() { return app_.window()->view(); }

void Session::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_FINISHED) ++static_cast<Session*>(data)->loadsFinished_;
}

void Session::waitForLoad() {
  // Comparing counters also accepts a load that finished before the wait began, which a flag set
  // from now on would miss.
  ASSERT_TRUE(spinUntil([this] { return loadsFinished_ > loadsSeen_; })) << "page did not load";
  loadsSeen_ = loadsFinished_;
}

void Session::load(const std::string& url) {
  // Forgets loads that finished unnoticed: with 3 finished and 1 seen, seen becomes 3 and the wait
  // ends at the fourth.
  loadsSeen_ = loadsFinished_;
  webkit_web_view_load_uri(view(), url.c_str());
  waitForLoad();
}

// Wraps the body in an async function and spins the main loop until WebKit calls back. The newline
// after the body keeps a trailing line comment in it from swallowing the closing brackets.
std::string Session::js(const std::string& body) {
  struct Call {
    bool done = false;
    std::string result;
  } call;
  // JSON.stringify keeps the page's key order, which the engine's own conversion does not.
  std::string wrapped = "return JSON.stringify(await (async () => {" + body + "\n})());";
  webkit_web_view_call_async_javascript_function(
      view(), wrapped.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* c = static_cast<Call*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
            WEBKIT_WEB_VIEW(source), result, &error);
        if (!value) {
          c->result = std::string("!") + (error ? error->message : "?");
          if (error) g_error_free(error);
        } else {
          // JSON.stringify gives no string for undefined, so a body that returns nothing yields
          // the bare word undefined.
          char* json = jsc_value_is_string(value) ? jsc_value_to_string(value) : nullptr;
          c->result = json ? json : "undefined";
          g_free(json);
          g_object_unref(value);
        }
        c->done = true;
      },
      &call);
  EXPECT_TRUE(spinUntil([&] { return call.done; })) << "script did not finish: " << body;
  // The callback holds a pointer to `call`; do not leave before it ran.
  spinUntil([&] { return call.done; }, std::chrono::hours(1));
  return call.result;
}

// GLib keeps the user folders it has looked up for the life of the process, so the home must be
// built before the first lookup.
HostHome::HostHome() {
  const auto& r = root();
  setenv("HOME", r.c_str(), 1);
  setenv("XDG_DATA_HOME", (r / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (r / "cache").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (r / "config").c_str(), 1);
  std::filesystem::create_directories(web());
  writeFile(web() / "index.html",
            "<!doctype html><html><head><meta charset=\"utf-8\"><title>Rimbawan</title></head>"
            "<body><h1>Rimbawan uji</h1><script type=\"module\" src=\"/assets/mulai.js\">"
            "</script></body></html>");
  // Module scripts run only when served with a JavaScript type.
  writeFile(web() / "assets" / "mulai.js", "document.body.dataset.modul = 'jalan';\n");
}

void HostHome::writeFile(const std::filesystem::path& path, const std::string& content) const {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A missing file reads as an empty string, which lets tests poll for a file that is still to come.
std::string HostHome::readFile(const std::filesystem::path& path) const {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

// The options keep the address of assets, so it has to outlive the host that runs with them.
AppOptions testOptions(const HostHome&, const AssetSource& assets) {
  AppOptions options;
  options.applicationId = product::kApplicationId;
  options.assets = &assets;
  options.startUrl = assetUrl("/");
  options.opener = [](std::string_view) { return Result<Done>::success({}); };
  return options;
}

int runHost(AppOptions options, const std::function<void(Session&)>& body) {
  options.onWindow = [&body](App& app) {
    // Runs after the window exists and before the first page is served; the test drives the
    // page from here, inside the event loop.
    Session session(app);
    // The session connected its signal handler before this wait, so the first load cannot slip
    // past it.
    session.waitForLoad();
    body(session);
    // The body may have closed the window itself.
    if (app.window()) app.window()->close();
  };
  App app(std::move(options));
  char name[] = "rimbawan-uji";
  char* argv[] = {name, nullptr};
  return app.run(1, argv);
}

// posix_spawn does not search PATH, so the first argument must be a path to the program.
ChildProcess::ChildProcess(std::vector<std::string> args,
                           const std::optional<std::filesystem::path>& output) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output->c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Runs after standard output has been opened on the file, so both streams share one file
    // offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  // With -1 stored, wait() returns nothing and signal() and the destructor do nothing; kill(-1)
  // would reach every process this user may signal.
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  // A stored status means the child has been reaped, after which its number may belong to another
  // process.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit) {
  if (status_ || pid_ <= 0) return status_;
  spinUntil(
      [this] {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        // Death by a signal is reported as shells do it: SIGTERM, 15, becomes 143.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
      },
      limit);
  return status_;
}

void ChildProcess::signal(int number) {
  if (pid_ > 0 && !status_) kill(pid_, number);
}

std::optional<Rect> mappedWindow(const char* title) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::nullopt;
  std::optional<Rect> found;
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  // Looks at direct children of the root window, whose coordinates are therefore screen
  // coordinates. The first viewable one with the exact title ends the search.
  if (XQueryTree(display, root, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      XWindowAttributes a;
      if (XFetchName(display, children[i], &name) && name && std::string(name) == title &&
          XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable) {
        found = Rect{a.x, a.y, a.width, a.height};
      }
      if (name) XFree(name);
    }
    if (children) XFree(children);
  }
  XCloseDisplay(display);
  return found;
}

}  // namespace rimbawan::host::gtk::testing
