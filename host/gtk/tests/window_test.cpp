/*
 * Drives a host window from inside its own event loop and checks what the page, the X display, the
 * files and the session bus show of it. A typical test takes the fixture's private home and
 * recording opener, adjusts the options, passes a body to runHost, and checks the exit code and
 * saved files once the loop has ended. Where a second start, a restart or a failed start matters,
 * the built executable runs as a child process against the same home. Small helper classes play a
 * backend and a file manager. Effects that arrive later are polled with spinUntil, because those
 * waits also keep the host running.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>
#include <mutex>
#include <thread>

#include "host/core/placement.h"
#include "host/core/product.h"
#include "host/core/start_script.h"
#include "host/gtk/gobject_ptr.h"
#include "host/gtk/host_bridge.h"
#include "host/gtk/main_window.h"
#include "host/gtk/platform.h"
#include "host/gtk/system_handler.h"
#include "host/gtk/tests/host_session.h"
#include "host/gtk/web_client_assets.h"

namespace rimbawan::host::gtk::testing {
namespace {

using ::testing::HasSubstr;

// Gives a quoted JSON string, which serves both as a literal inside a script and as the expected
// result of Session::js, itself JSON text.
std::string jsString(std::string_view text) {
  return boost::json::serialize(boost::json::string(text));
}

// The window shows more than a plain background: the page has painted something.
bool windowShowsContent(const Rect& area) {
  // Copies the area from the root window, so the picture holds what is visible on the screen
  // there, not what the window believes it has drawn.
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y,
                                               area.width, area.height);
  if (!shot) return false;
  const guchar* pixels = gdk_pixbuf_get_pixels(shot);
  int stride = gdk_pixbuf_get_rowstride(shot), channels = gdk_pixbuf_get_n_channels(shot);
  int differing = 0;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const guchar* p = pixels + y * stride + x * channels;
      // The top-left pixel stands for the background. A pixel counts when its three channel
      // differences add up to more than 120: black on white gives 765 and counts, while a light
      // grey of 230 gives 75 and does not. More than 50 such pixels are needed, so a few stray
      // ones prove nothing.
      differing +=
          std::abs(p[0] - pixels[0]) + std::abs(p[1] - pixels[1]) + std::abs(p[2] - pixels[2]) >
          120;
    }
  }
  g_object_unref(shot);
  return differing > 50;
}

// Saves the whole test screen as a PNG file in the folder named by RIMBAWAN_TEST_RESULTS, or in
// the working directory when that is not set.
void saveScreenshot(const char* name) {
  const char* folder = std::getenv("RIMBAWAN_TEST_RESULTS");
  std::string path = std::string(folder ? folder : ".") + "/" + name;
  GdkWindow* root = gdk_get_default_root_window();
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root),
                                               gdk_window_get_height(root));
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(gdk_pixbuf_save(shot, path.c_str(), "png", nullptr, nullptr)) << path;
  g_object_unref(shot);
}

class WindowTest : public ::testing::Test {
 protected:
  HostHome home;
  // Built from home.web(), so it must stay declared after home.
  FolderAssets assets{home.web()};
  std::vector<std::string> opened;

  // Instead of opening anything, the opener records each address in opened and reports success. It
  // captures the fixture, which outlives the host run inside a test.
  AppOptions options() {
    auto o = testOptions(home, assets);
    o.opener = [this](std::string_view url) {
      opened.emplace_back(url);
      return Result<Done>::success({});
    };
    return o;
  }
};

TEST_F(WindowTest, ShowsTheClientMarkedAsDesktopOnce) {
  int code = runHost(options(), [&](Session& s) {
    EXPECT_STREQ(gtk_window_get_title(s.app().window()->window()), "Rimbawan");
    EXPECT_EQ(s.js("return window.__RIMBAWAN_DESKTOP__"),
              R"({"versi":"0.2.4","platform":"linux"})");
    // In JavaScript + binds tighter than &&, so the joined type names come back only when the
    // marker is frozen; otherwise the result is false.
    EXPECT_EQ(s.js("return Object.isFrozen(window.__RIMBAWAN_DESKTOP__) && "
                   "typeof __HOST_API__.invoke + typeof __HOST_API__.listen"),
              R"("functionfunction")");
    // Set by the module script of the test page, so this also shows that the script was served
    // with a type the engine accepts.
    EXPECT_EQ(s.js("return document.body.dataset.modul"), R"("jalan")");

    // The start script injected again leaves the first marker and hooks alone.
    EXPECT_EQ(s.js("const m = window.__RIMBAWAN_DESKTOP__, o = window.open;" +
                   startScript(product::kVersion, kPlatform) +
                   ";return m === window.__RIMBAWAN_DESKTOP__ && o === window.open"),
              "true");

    // The fresh home holds no placement record, so the size checked here is the one a first start
    // uses.
    auto area = mappedWindow("Rimbawan");
    // A fatal assertion leaves just this lambda; runHost still closes the window, so the loop ends
    // and the test does not hang.
    ASSERT_TRUE(area);
    EXPECT_EQ(area->width, 1280);
    EXPECT_EQ(area->height, 820);
    // The load event can come before the first paint reaches the screen, so the check is repeated
    // for up to ten seconds.
    EXPECT_TRUE(spinUntil([&] { return windowShowsContent(*area); }, 10s)) << "nothing painted";
    saveScreenshot("host-window.png");
  });
  EXPECT_EQ(code, 0);
}

TEST_F(WindowTest, EveryCommandRoundTripsFromThePage) {
  auto o = options();
  std::thread::id mainThread = std::this_thread::get_id();
  // The background command answers true when it runs on another thread than the one that started
  // the test. That one also runs the event loop, so this shows that the work stays off it.
  o.extraCommands = [mainThread](CommandTable& table) {
    table.addBackground("uji_latar", [mainThread](const boost::json::object&) {
      return CommandResult::success(std::this_thread::get_id() != mainThread);
    });
  };
  int code = runHost(o, [&](Session& s) {
    // One script passes through the commands in an order where later answers depend on earlier
    // ones: a key is read before and after it is written, and a queue entry is added, marked as
    // failed, listed, finished and gone from the list. The helper gagal turns a rejection into its
    // type and text, which pins down that errors reach the page as plain strings and not as Error
    // objects. For cek_pembaruan just the type is compared, leaving its message open.
    EXPECT_EQ(
        s.js(R"(
      const api = window.__HOST_API__;
      const gagal = (p) => p.then(() => 'tidak gagal', (e) => typeof e + ':' + e);
      const r = {};
      r.baca0 = await api.invoke('lokal_baca', { kunci: 'k' });
      r.tulis = await api.invoke('lokal_tulis', { kunci: 'k', nilai: '{"a":1}' });
      r.baca1 = await api.invoke('lokal_baca', { kunci: 'k' });
      r.hapus = await api.invoke('lokal_hapus', { kunci: 'k' });
      const no = await api.invoke('antrean_tambah', { akun: 'u', isi: 'op' });
      r.no = typeof no;
      r.gagal = await api.invoke('antrean_gagal', { no, galat: 'ditolak' });
      r.daftar = (await api.invoke('antrean_daftar', { akun: 'u' }))
          .map((e) => [e.no === no, e.isi, typeof e.dibuat, e.galat]);
      r.selesai = await api.invoke('antrean_selesai', { no });
      r.kosong = await api.invoke('antrean_daftar', { akun: 'u' });
      r.buka = await api.invoke('buka_eksternal', { url: 'https://contoh.id/' });
      r.ftp = await gagal(api.invoke('buka_eksternal', { url: 'ftp://contoh.id/' }));
      r.pecahan = await gagal(api.invoke('antrean_selesai', { no: 1.5 }));
      r.asing = await gagal(api.invoke('tidak_ada'));
      r.latar = await api.invoke('uji_latar');
      r.status = await api.invoke('status_pembaruan');
      r.pasang = await gagal(api.invoke('pasang_pembaruan'));
      r.cek = (await gagal(api.invoke('cek_pembaruan'))).startsWith('string:');
      return r;)"),
        R"({"baca0":null,"tulis":null,"baca1":"{\"a\":1}","hapus":null,"no":"number",)"
        R"("gagal":null,"daftar":[[true,"op","number","ditolak"]],"selesai":null,)"
        R"("kosong":[],"buka":null,"ftp":"string:skema ftp tidak diizinkan",)"
        R"("pecahan":"string:antrean_selesai: argumen no harus berupa bilangan bulat 64-bit",)"
        R"("asing":"string:perintah tidak dikenal: tidak_ada","latar":true,"status":null,)"
        R"("pasang":"string:Belum ada pembaruan yang siap dipasang.","cek":true})");
    // The refused ftp address must not have reached the opener, so the https one stands alone.
    EXPECT_EQ(opened, std::vector<std::string>{"https://contoh.id/"});

    // Events reach the listeners until they unsubscribe.
    s.js(R"(window.diterima = [];
            window.berhenti = await __HOST_API__.listen('pembaruan-siap',
                (e) => window.diterima.push(e.payload));
            return null;)");
    s.app().bridge()->emit("pembaruan-siap", boost::json::parse(R"({"versi":"0.2.5"})"));
    // The test does not count on the event having reached the page when emit returns, so it asks
    // until the list has one entry.
    EXPECT_TRUE(spinUntil([&] { return s.js("return diterima.length") == "1"; }, 15s));
    s.js("berhenti(); return null;");
    // Sent after unsubscribing: if the listener were still attached, 0.2.6 would follow 0.2.5 in
    // the list below.
    s.app().bridge()->emit("pembaruan-siap", boost::json::parse(R"({"versi":"0.2.6"})"));
    EXPECT_EQ(s.js("return diterima"), R"([{"versi":"0.2.5"}])");
  });
  EXPECT_EQ(code, 0);
}

TEST_F(WindowTest, OtherPagesGetNoHostInterfaceAndOutsideAddressesLeave) {
  int code = runHost(options(), [&](Session& s) {
    // Links and navigations to outside addresses go to the system and the page stays.
    s.js(R"(const a = document.createElement('a');
            a.href = 'https://contoh.id/tautan'; a.target = '_blank'; a.textContent = 'x';
            document.body.append(a); a.click();
            const b = document.createElement('a');
            b.href = 'ftp://contoh.id/berkas'; document.body.append(b); b.click();
            window.open('https://wa.me/62811?text=Halo');
            // Own pages, script links and download links stay with the web view.
            for (const [href, download] of [['javascript:void 0', false],
                                            ['http://127.0.0.1:9/berkas.pdf', true]]) {
              const c = document.createElement('a');
              c.href = href; if (download) c.download = 'berkas.pdf';
              document.body.append(c); c.click();
            }
            window.open('/supplier/');
            return null;)");
    // Two openings are due from this script, the https link and the window.open call; the ftp
    // link, the script link, the download and the app's own address add none.
    EXPECT_TRUE(spinUntil([&] { return opened.size() >= 2; }, 15s));
    s.js("location.href = 'https://contoh.id/navigasi'; return null;");
    EXPECT_TRUE(spinUntil([&] { return opened.size() >= 3; }, 15s));
    s.js("location.href = 'file:///etc/passwd'; return null;");
    // Nothing announces that an address was not opened, so the loop runs for half a second with a
    // condition that stays false, giving an unwanted opening time to show up.
    spinUntil([] { return false; }, 500ms);
    // Comparing the complete list, in order, also proves that the file, ftp and loopback addresses
    // were not handed out.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://contoh.id/tautan", "https://wa.me/62811?text=Halo",
                                        "https://contoh.id/navigasi"}));
    // Despite all the attempts the view is still on the start page.
    EXPECT_EQ(std::string(webkit_web_view_get_uri(s.view())), "rimbawan-app://app/");

    // A loopback page is not the app in a release build: it leaves too.
    s.js("location.href = 'http://127.0.0.1:5173/'; return null;");
    EXPECT_TRUE(spinUntil([&] { return opened.size() == 4; }, 15s));

    // Loaded through the view's own call instead of a link in the page, which puts a foreign page
    // in the window so that its surroundings can be examined.
    s.load("data:text/html,<p>halaman lain</p>");
    EXPECT_EQ(s.js("return typeof window.__HOST_API__ + typeof window.__RIMBAWAN_DESKTOP__"),
              R"("undefinedundefined")");
    // The message channel exists in every frame, but without this run's token it is refused.
    EXPECT_EQ(
        s.js(R"(return await window.webkit.messageHandlers.rimbawan.postMessage(
                        JSON.stringify({ token: '0', cmd: 'lokal_tulis',
                                         args: { kunci: 'k', nilai: 'v' } })))"),
        jsString(R"({"ok":false,"galat":"halaman ini tidak boleh memanggil perintah host"})"));
  });
  EXPECT_EQ(code, 0);
}

TEST_F(WindowTest, OutsideLinkReachesTheDefaultHandler) {
  // The handler is a small script that appends its first argument as one line to this log, so the
  // log shows how an address was split and quoted on its way.
  auto log = home.root() / "dibuka.txt";
  home.writeFile(home.root() / "peramban-uji",
                 "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.string() + "'\n");
  // The file was written without execute permission, and without it the desktop entry could not
  // start the script.
  std::filesystem::permissions(home.root() / "peramban-uji", std::filesystem::perms::owner_all);
  home.writeFile(home.root() / "data" / "applications" / "peramban-uji.desktop",
                 "[Desktop Entry]\nType=Application\nName=Peramban uji\nExec=" +
                     (home.root() / "peramban-uji").string() +
                     " %u\nMimeType=x-scheme-handler/https;x-scheme-handler/mailto;\n");
  // HostHome points XDG_CONFIG_HOME and XDG_DATA_HOME at these folders, which is where GIO looks
  // for the default applications and their desktop entries.
  home.writeFile(home.root() / "config" / "mimeapps.list",
                 "[Default Applications]\nx-scheme-handler/https=peramban-uji.desktop\n"
                 "x-scheme-handler/mailto=peramban-uji.desktop\n");
  auto o = options();
  // Replaces the recording opener with the real one, so the address takes the whole way out of the
  // process.
  o.opener = openWithDefaultHandler;
  int code = runHost(o, [&](Session& s) {
    // The characters & and $(id) would be acted on by a shell; finding them unchanged in the log
    // shows that the address travelled as one plain argument.
    s.js(R"(for (const alamat of ['https://contoh.id/a?b=1&c=$(id)', 'mailto:kantor@contoh.id']) {
              const a = document.createElement('a');
              a.href = alamat; document.body.append(a); a.click();
            }
            return null;)");
    // The handlers are separate processes that may finish in either order, so both lines are
    // awaited before the window closes.
    EXPECT_TRUE(spinUntil(
        [&] {
          return home.readFile(log).find("mailto") != std::string::npos &&
                 home.readFile(log).find("https") != std::string::npos;
        },
        10s));
  });
  EXPECT_EQ(code, 0);
  std::string lines = home.readFile(log);
  EXPECT_THAT(lines, HasSubstr("https://contoh.id/a?b=1&c=$(id)\n"));
  EXPECT_THAT(lines, HasSubstr("mailto:kantor@contoh.id\n"));
}

TEST_F(WindowTest, SecondStartRaisesTheFirstWindow) {
  int code = runHost(options(), [&](Session& s) {
    GtkWidget* window = GTK_WIDGET(s.app().window()->window());
    // Hidden first, so that its return can be put down to the second start.
    gtk_widget_hide(window);
    ASSERT_TRUE(spinUntil([&] { return !mappedWindow("Rimbawan"); }, 15s));

    // testOptions uses the product's own application id and both processes share the session bus,
    // so the executable finds the host already running and passes its start on.
    ChildProcess second({RIMBAWAN_EXECUTABLE});
    // The wait has to run the main loop: this process must answer the second one, and a plain
    // blocking waitpid would leave both waiting for each other.
    EXPECT_EQ(second.wait(), 0);
    EXPECT_TRUE(spinUntil([&] { return mappedWindow("Rimbawan").has_value(); }, 15s));
    EXPECT_TRUE(gtk_widget_get_visible(window));
    GList* windows = gtk_application_get_windows(GTK_APPLICATION(g_application_get_default()));
    // The existing window was shown again, and no second one was built beside it.
    EXPECT_EQ(g_list_length(windows), 1u);
  });
  EXPECT_EQ(code, 0);
}

TEST_F(WindowTest, PlacementSurvivesRestartAndStaysOnScreen) {
  auto record = home.dataFolder() / product::kPlacementFileName;
  std::filesystem::create_directories(home.dataFolder());
  // A placement lists width, height, x, y while Rect lists x, y, width, height: {1000, 700, 40,
  // 30} here is the same area as {40, 30, 1000, 700} below.
  home.writeFile(record, serializePlacement({1000, 700, 40, 30}));
  auto sameArea = [](const std::optional<Rect>& r, Rect e) {
    return r && r->x == e.x && r->y == e.y && r->width == e.width && r->height == e.height;
  };

  int code = runHost(options(), [&](Session& s) {
    EXPECT_TRUE(spinUntil(
        [&] {
          return sameArea(mappedWindow("Rimbawan"), {40, 30, 1000, 700});
        },
        15s));
    GtkWindow* window = s.app().window()->window();
    // Resizing and moving are requests that the X server carries out later. Closing before they
    // show on the display could save the old placement, so the test waits for the new area first.
    gtk_window_resize(window, 1100, 720);
    gtk_window_move(window, 60, 50);
    EXPECT_TRUE(spinUntil(
        [&] {
          return sameArea(mappedWindow("Rimbawan"), {60, 50, 1100, 720});
        },
        15s));
  });
  EXPECT_EQ(code, 0);
  // Read after the loop has ended, when the closing window has written its record.
  EXPECT_EQ(parsePlacement(home.readFile(record)), (WindowPlacement{1100, 720, 60, 50}));

  // The real program, started again, opens where the last run closed, and saves on SIGTERM.
  {
    ChildProcess restarted({RIMBAWAN_EXECUTABLE});
    EXPECT_TRUE(spinUntil([&] { return sameArea(mappedWindow("Rimbawan"), {60, 50, 1100, 720}); }));
    // The status is 0 and not 143, which shows that the program handles the signal and ends in
    // order instead of being killed by it.
    restarted.signal(SIGTERM);
    EXPECT_EQ(restarted.wait(), 0);
  }
  EXPECT_EQ(parsePlacement(home.readFile(record)), (WindowPlacement{1100, 720, 60, 50}));

  // A record from a monitor that is gone, too small: the window still opens usable.
  home.writeFile(record, serializePlacement({300, 200, 5000, 4000}));
  {
    ChildProcess offScreen({RIMBAWAN_EXECUTABLE});
    std::optional<Rect> area;
    // The condition also stores the window it found, so area holds the measured rectangle once the
    // wait succeeds.
    EXPECT_TRUE(spinUntil([&] { return (area = mappedWindow("Rimbawan")).has_value(); }));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->width, 900);
    EXPECT_EQ(area->height, 600);
    // With the expected width of 900 on a screen 1280 wide, x has to lie between 0 and 380; with a
    // height of 600 on 1024, y can be at most 424.
    EXPECT_GE(area->x, 0);
    EXPECT_LE(area->x + area->width, 1280);
    EXPECT_LE(area->y + area->height, 1024);
    offScreen.signal(SIGTERM);
    // Waiting for the end matters beyond the status: a process still alive would be killed by the
    // destructor.
    EXPECT_EQ(offScreen.wait(), 0);
  }
}

// Answers every request on a loopback port with one body and remembers the Origin headers it
// saw. Port 0 picks a free one; `port()` is 0 when the port asked for was taken.
class LoopbackServer {
 public:
  explicit LoopbackServer(int port = 0, std::string type = "text/plain", std::string body = "ok")
      : type_(std::move(type)), body_(std::move(body)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    // Lets a fixed port be bound again while closed connections of an earlier run still linger on
    // it.
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      socklen_t len = sizeof a;
      // For port 0 the kernel picks the number during bind, so the real one has to be read back
      // from the socket.
      getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
      port_ = ntohs(a.sin_port);
    }
    listen(fd_, 8);
    // Started in the constructor body, when mutex_ and origins_ exist although they are declared
    // after thread_; serve() uses both.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // On Linux, closing a socket does not wake a thread blocked in accept; shutdown makes that
    // accept fail, serve() returns, and join can finish.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  int port() const { return port_; }
  // Returns a copy made under the lock, because serve() appends from its own thread.
  std::vector<std::string> origins() {
    std::lock_guard lock(mutex_);
    return origins_;
  }

 private:
  void serve() {
    for (;;) {
      // Connections are served one after another; the listen queue holds the others meanwhile.
      int client = accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      std::string request;
      char buf[4096];
      // Reads up to the blank line that ends the headers, which may arrive in several pieces. If
      // the peer stops early, what has come so far is still recorded and answered.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, n);
      }
      auto at = request.find("\r\nOrigin: ");
      if (at == std::string::npos) at = request.find("\r\norigin: ");
      {
        std::lock_guard lock(mutex_);
        // The search text is 10 characters long with its leading line break, so the value starts
        // at at + 10. Searching for the end from at + 2 skips that line break and finds the one
        // closing the header. A request without the header is recorded as an empty string.
        origins_.push_back(at == std::string::npos
                               ? ""
                               : request.substr(at + 10, request.find("\r\n", at + 2) - at - 10));
      }
      // The custom apikey header makes the engine send a preflight OPTIONS request first. One
      // response serves both: it allows the origin, the header and the method, and carries the
      // body.
      std::string response =
          "HTTP/1.1 200 OK\r\nAccess-Control-Allow-Origin: *\r\nContent-Type: " + type_ +
          "\r\nAccess-Control-Allow-Headers: apikey\r\nAccess-Control-Allow-Methods: GET\r\n"
          "Content-Length: " +
          std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
      send(client, response.data(), response.size(), 0);
      close(client);
    }
  }

  std::string type_;
  std::string body_;
  int fd_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> origins_;
};

TEST_F(WindowTest, AppOriginServesConfigurationAndCallsTheBackendWithItsOrigin) {
  LoopbackServer backend;
  std::string url = "http://127.0.0.1:" + std::to_string(backend.port());
  // Set before the host starts, since the configuration the page fetches below must carry these
  // values.
  setenv("RIMBAWAN_SUPABASE_URL", url.c_str(), 1);
  setenv("RIMBAWAN_SUPABASE_ANON_KEY", "kunci-anon", 1);
  home.writeFile(home.web() / "supplier" / "index.html", "<!doctype html><p>portal</p>");
  int code = runHost(options(), [&](Session& s) {
    // The configuration is fetched from the root and from below /supplier/, and both must give the
    // same key.
    EXPECT_EQ(s.js("const r = await fetch('/konfigurasi.json');"
                   "const s = await (await fetch('/supplier/konfigurasi.json')).json();"
                   "return [r.headers.get('content-type'), await r.json(), s.supabaseAnonKey]"),
              R"(["application/json",{"supabaseUrl":")" + url +
                  R"(","supabaseAnonKey":"kunci-anon"},"kunci-anon"])");
    EXPECT_EQ(s.js("const r = await fetch(" + jsString(url + "/auth/v1/health") +
                   ", { headers: { apikey: 'kunci-anon' } }); return await r.text()"),
              R"("ok")");
    // Without the closing slash the address stays as asked, with no redirect; with it the folder's
    // index page is served; an unknown path answers 200 and not 404.
    EXPECT_EQ(
        s.js("return [(await fetch('/supplier')).url, await (await fetch('/supplier/')).text(),"
             " (await fetch('/tidak/ada')).status]"),
        R"(["rimbawan-app://app/supplier","<!doctype html><p>portal</p>",200])");

    // Local storage is kept in the data folder.
    s.js("localStorage.setItem('rimbawan-uji', 'tersimpan'); return null;");
  });
  EXPECT_EQ(code, 0);
  auto origins = backend.origins();
  // With no recorded request the loop below would pass without checking anything.
  ASSERT_FALSE(origins.empty());
  // An origin is scheme and host alone, so the slash at the end of the page address is missing
  // here.
  for (const auto& origin : origins) EXPECT_EQ(origin, "rimbawan-app://app") << origins.size();
}

}  // namespace
}  // namespace rimbawan::host::gtk::testing

namespace rimbawan::host::gtk::testing {
namespace {

// Stands in for the desktop's file manager on the session bus and records what it was asked
// to show.
class FakeFileManager {
 public:
  // Takes the place of a file manager under its well-known bus name, with the argument types that
  // showInFileManager sends. Calls are delivered through the main loop, so shown grows while a
  // test spins and needs no lock.
  FakeFileManager() {
    static const char* kInterface =
        "<node><interface name='org.freedesktop.FileManager1'>"
        "<method name='ShowItems'><arg type='as' direction='in'/><arg type='s' direction='in'/>"
        "</method></interface></node>";
    info_ = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    static const GDBusInterfaceVTable vtable = {
        [](GDBusConnection*, const char*, const char*, const char*, const char*,
           GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
          GVariantIter* items = nullptr;
          const char* startup = nullptr;
          // The iterator belongs to this handler and is freed below, while the strings are
          // borrowed from the message; emplace_back copies them before the message goes away.
          g_variant_get(parameters, "(as&s)", &items, &startup);
          for (const char* uri; g_variant_iter_next(items, "&s", &uri);) {
            static_cast<FakeFileManager*>(self)->shown.emplace_back(uri);
          }
          g_variant_iter_free(items);
          // The method has no results, but the empty reply is needed: without it the caller would
          // run into its time limit and open the folder.
          g_dbus_method_invocation_return_value(invocation, nullptr);
        },
        nullptr,
        nullptr,
        {}};
    // Registered before the name is claimed, so a caller that sees the name also finds the object.
    // The handler gets this as its data, so the object must stay in place until the destructor
    // unregisters it.
    object_ =
        g_dbus_connection_register_object(bus_, "/org/freedesktop/FileManager1",
                                          info_->interfaces[0], &vtable, this, nullptr, nullptr);
    name_ = g_bus_own_name_on_connection(bus_, "org.freedesktop.FileManager1",
                                         G_BUS_NAME_OWNER_FLAGS_NONE, nullptr, nullptr, nullptr,
                                         nullptr);
  }
  ~FakeFileManager() {
    // Gives up the name first, so new calls stop being routed here before the object behind them
    // disappears.
    g_bus_unown_name(name_);
    g_dbus_connection_unregister_object(bus_, object_);
    g_object_unref(bus_);
    g_dbus_node_info_unref(info_);
  }

  std::vector<std::string> shown;

 private:
  GDBusNodeInfo* info_;
  GDBusConnection* bus_;
  guint object_;
  guint name_;
};

TEST_F(WindowTest, DownloadsNeverOverwriteAndLocalStorageSurvivesRestart) {
  auto folder = home.root() / "Unduhan";
  // Names the download folder for this home. GLib keeps what it read from this file, so the file
  // has to be in place before the first host starts.
  home.writeFile(home.root() / "config" / "user-dirs.dirs",
                 "XDG_DOWNLOAD_DIR=\"" + folder.string() + "\"\n");
  // Occupies the plain name, so the first download already has to move to a number.
  home.writeFile(folder / "rekap.xlsx", "lama");
  FakeFileManager fileManager;
  auto uriOf = [](const std::filesystem::path& p) {
    return std::string(GCharPtr(g_filename_to_uri(p.c_str(), nullptr, nullptr)).get());
  };
  int code = runHost(options(), [&](Session& s) {
    // Each download of one name gets the next free number; nothing is overwritten. The finished
    // file is shown in the file manager.
    for (const char* isi : {"satu", "dua"}) {
      s.js(std::string("const a = document.createElement('a');") +
           "a.href = URL.createObjectURL(new Blob(['" + isi + "']));" +
           "a.download = 'rekap.xlsx'; document.body.append(a); a.click(); return null;");
      // The file lama holds the plain name, so satu goes to rekap (1).xlsx and dua, finding both
      // taken, to rekap (2).xlsx.
      auto expected = folder / (isi == std::string("satu") ? "rekap (1).xlsx" : "rekap (2).xlsx");
      EXPECT_TRUE(spinUntil([&] { return home.readFile(expected) == isi; }, 10s)) << expected;
      // The last address shown is compared, so in the second round the entry left by the first
      // does not satisfy the wait.
      EXPECT_TRUE(spinUntil(
          [&] { return !fileManager.shown.empty() && fileManager.shown.back() == uriOf(expected); },
          15s));
    }
    s.js("localStorage.setItem('rimbawan-uji', 'tersimpan'); return null;");
    // The app's own page is granted notifications without a question; the foreign page in the
    // second run gets the opposite answer to the same request.
    EXPECT_EQ(s.js("return await Notification.requestPermission()"), R"("granted")");
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(home.readFile(folder / "rekap.xlsx"), "lama");

  // A second host on the same home, in the same process: the value can come only from what the
  // first one left on disk.
  code = runHost(options(), [&](Session& s) {
    EXPECT_EQ(s.js("return localStorage.getItem('rimbawan-uji')"), R"("tersimpan")");
    s.load("data:text/html,<p>lain</p>");
    EXPECT_EQ(s.js("return await Notification.requestPermission()"), R"("denied")");
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace rimbawan::host::gtk::testing

namespace rimbawan::host::gtk::testing {
namespace {

// The walking skeleton end to end: the embedded web client in the window, talking to a local
// backend started on a free port, which accepts the app's origin.
TEST_F(WindowTest, EmbeddedClientReachesTheLocalBackend) {
  auto out = home.root() / "backend.out";
  // The backend's PostgreSQL runs as its own user, which must reach the data folder.
  rimbawan::host::testing::TempFolder backendHome;
  // Mode 0711 lets other users pass through the folder to paths they know, but not list it.
  std::filesystem::permissions(backendHome.path(), std::filesystem::perms(0711));
  setenv("RIMBAWAN_BACKEND_DATA", (backendHome.path() / "data").c_str(), 1);
  setenv("RIMBAWAN_BACKEND_PORT", "0", 1);
  // Declared after backendHome and so destroyed before it: when an assertion ends the test early,
  // the process is killed first and the folder goes after it.
  ChildProcess backend(
      {RIMBAWAN_BACKEND_EXECUTABLE, "--platform", RIMBAWAN_REPO_ROOT "/backend/platform",
       "--migrations", RIMBAWAN_REPO_ROOT "/supabase/migrations"},
      out);
  // Reads the output file afresh on each call, because the backend is still writing it, and
  // returns what stands between the name's equals sign and the end of the line. A setting not
  // printed yet gives an empty string.
  auto setting = [&](const std::string& name) {
    std::string text = home.readFile(out);
    auto at = text.find(name + "=");
    return at == std::string::npos
               ? std::string()
               : text.substr(at + name.size() + 1, text.find('\n', at) - at - name.size() - 1);
  };
  // Also stops when the backend has exited, so a failed start does not use up the full minute; a
  // limit of 0ms makes wait() check the process once and return. The next assertion tells the two
  // outcomes apart.
  ASSERT_TRUE(spinUntil(
      [&] {
        return !setting("SUPABASE_SERVICE_ROLE_KEY").empty() || backend.wait(0ms).has_value();
      },
      60s));
  ASSERT_FALSE(setting("SUPABASE_URL").empty()) << "the backend did not start";
  // The port was chosen by the system, so the address is known only now and must be set before the
  // host starts.
  setenv("RIMBAWAN_SUPABASE_URL", setting("SUPABASE_URL").c_str(), 1);
  setenv("RIMBAWAN_SUPABASE_ANON_KEY", setting("SUPABASE_ANON_KEY").c_str(), 1);

  // Uses the client built into the program in place of the fixture's folder of test pages.
  int code = runHost(testOptions(home, webClientAssets()), [&](Session& s) {
    EXPECT_EQ(s.js(R"(const k = await (await fetch('/konfigurasi.json')).json();
                      const r = await fetch(k.supabaseUrl + '/auth/v1/health',
                                            { headers: { apikey: k.supabaseAnonKey } });
                      return r.status;)"),
              "200");
    auto area = mappedWindow("Rimbawan");
    ASSERT_TRUE(area);
    EXPECT_TRUE(spinUntil([&] { return windowShowsContent(*area); }, 10s)) << "nothing painted";
    saveScreenshot("host-client.png");
  });
  EXPECT_EQ(code, 0);
  backend.signal(SIGTERM);
  // Stopping may take longer than the usual 20 seconds allow, so this wait has a limit of its own.
  EXPECT_EQ(backend.wait(30s), 0);
}

}  // namespace
}  // namespace rimbawan::host::gtk::testing

namespace rimbawan::host::gtk::testing {
namespace {

// Documents print from a frame of their own; here the print goes to a PDF file instead of the
// dialog the user would see.
TEST_F(WindowTest, DocumentFramePrints) {
  // The handler below sends the job to this file by setting the printer, the output address and
  // the format, then prints directly, which shows no dialog.
  auto pdf = home.root() / "nota.pdf";
  struct Print {
    std::string uri;
    bool finished = false;
  } print{GCharPtr(g_filename_to_uri(pdf.c_str(), nullptr, nullptr)).get()};
  int code = runHost(options(), [&](Session& s) {
    g_signal_connect(
        s.view(), "print",
        G_CALLBACK(+[](WebKitWebView*, WebKitPrintOperation* operation, gpointer data) {
          auto* p = static_cast<Print*>(data);
          GtkPrintSettings* settings = gtk_print_settings_new();
          gtk_print_settings_set_printer(settings, "Print to File");
          gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, p->uri.c_str());
          gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
          webkit_print_operation_set_print_settings(operation, settings);
          g_object_unref(settings);
          // Connected before printing starts, so the end of even a very short job is noticed.
          g_signal_connect(operation, "finished",
                           G_CALLBACK(+[](WebKitPrintOperation*, gpointer d) {
                             static_cast<Print*>(d)->finished = true;
                           }),
                           p);
          webkit_print_operation_print(operation);
          // Tells WebKit that the signal has been dealt with, so it does not open its own print
          // dialog.
          return TRUE;
        }),
        &print);
    // The frame's content must be loaded before it is printed, hence the wait for onload. The
    // timer starts the print after this script has returned, so the answer to js does not depend
    // on the print job.
    s.js(R"(const f = document.createElement('iframe');
            f.style.cssText = 'position:absolute;width:0;height:0;border:0';
            f.srcdoc = '<!doctype html><meta charset="utf-8"><h1>Nota pembelian</h1>';
            await new Promise((r) => { f.onload = r; document.body.append(f); });
            setTimeout(() => f.contentWindow.print());
            return null;)");
    EXPECT_TRUE(spinUntil([&] { return print.finished; }, 20s));
  });
  EXPECT_EQ(code, 0);
  // Checks the signature at the start of a PDF file; the text inside is not examined here.
  EXPECT_EQ(home.readFile(pdf).substr(0, 5), "%PDF-");
}

// Documents print through the host: a view of their own, so the print holds the document and not the
// page that asked for it, nothing in the document runs, and the view stays until the job finished.
TEST_F(WindowTest, DocumentPrintsOnItsOwnWithoutScripts) {
  auto pdf = home.root() / "nota-host.pdf";
  auto text = home.root() / "nota-host.txt";
  struct Print {
    std::string uri;
    // A counter, not a flag: a second job that finished as well would make it 2.
    int finished = 0;
  } print{GCharPtr(g_filename_to_uri(pdf.c_str(), nullptr, nullptr)).get()};
  auto o = options();
  // Takes the place of the host's print step, printing to a file without a dialog.
  o.runPrint = [&print](WebKitPrintOperation* operation, GtkWindow*) {
    GtkPrintSettings* settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, "Print to File");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, print.uri.c_str());
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    webkit_print_operation_set_print_settings(operation, settings);
    g_object_unref(settings);
    g_signal_connect(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation*, gpointer d) {
                       ++static_cast<Print*>(d)->finished;
                     }),
                     &print);
    webkit_print_operation_print(operation);
    return true;
  };
  int code = runHost(o, [&](Session& s) {
    // The extra paragraph marks the application page and the script inside the document marks its
    // own execution, so either text in the PDF would show what went wrong.
    EXPECT_EQ(s.js(R"(const p = document.createElement('p');
            p.textContent = 'HALAMAN UTAMA APLIKASI';
            document.body.append(p);
            return await window.__HOST_API__.invoke('cetak_dokumen', { html:
              '<!DOCTYPE html><html lang="id"><head><meta charset="utf-8"><style>' +
              '@page { size: 595pt 842pt; margin: 28pt; } body { font-family: Arial, sans-serif; }</style></head>' +
              '<body><h1>NOTA PEMBELIAN</h1><p>No. Nota : RB-P-2612-0007</p>' +
              '<script>document.body.append("SKRIP JALAN")<' + '/script></body></html>' });)"),
              "null");
    // The command's answer is not taken as the end of the job; the PDF is read only after the
    // finished signal.
    ASSERT_TRUE(spinUntil([&] { return print.finished == 1; }, 20s));
    ChildProcess toText({"/usr/bin/pdftotext", pdf.string(), text.string()});
    ASSERT_EQ(toText.wait(), 0);
  });
  EXPECT_EQ(code, 0);
  std::string printed = home.readFile(text);
  EXPECT_THAT(printed, HasSubstr("NOTA PEMBELIAN"));
  EXPECT_THAT(printed, HasSubstr("RB-P-2612-0007"));
  // The paragraph was on the application page before the print began, so its absence shows that
  // the document was printed alone.
  EXPECT_THAT(printed, ::testing::Not(HasSubstr("HALAMAN UTAMA")));
  EXPECT_THAT(printed, ::testing::Not(HasSubstr("SKRIP JALAN")));
}

}  // namespace
}  // namespace rimbawan::host::gtk::testing

namespace rimbawan::host::gtk::testing {
namespace {

// Runs the real executable, because the exit status and the message on its output streams are what
// is being tested.
TEST_F(WindowTest, DamagedStoreEndsStartUpWithoutAWindow) {
  // Made here with whatever permissions the umask leaves, so the owner-only check at the end is
  // about what the host does to an existing folder.
  std::filesystem::create_directories(home.dataFolder());
  // Plain text in the place of the database file, which SQLite refuses to open as one.
  home.writeFile(home.dataFolder() / product::kStoreFileName,
                 "bukan basis data, hanya teks yang cukup panjang untuk dikenali SQLite.");
  auto out = home.root() / "keluaran.txt";
  ChildProcess host({RIMBAWAN_EXECUTABLE}, out);
  EXPECT_EQ(host.wait(), 1);
  EXPECT_THAT(home.readFile(out),
              HasSubstr("gagal menjalankan Rimbawan Desktop: gagal membuka data lokal: file is "
                        "not a database"));
  // The process has already ended here, so this confirms that no window of that title is left on
  // the display.
  EXPECT_FALSE(mappedWindow("Rimbawan"));
  // The folder holds company books: this user only.
  EXPECT_EQ(std::filesystem::status(home.dataFolder()).permissions(),
            std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace rimbawan::host::gtk::testing

namespace rimbawan::host::gtk::testing {
namespace {

// Development builds load the client from the Vite server: its pages get the host interface,
// while other loopback pages may load but every command they send is refused.
TEST_F(WindowTest, DevelopmentBuildTrustsOnlyTheViteServer) {
  const std::string page = "<!doctype html><title>Rimbawan</title><p>vite</p>";
  // Plays the development server on its fixed port, serving the same page as the second server, so
  // the two differ in nothing but their port.
  LoopbackServer vite(product::kDevServerPort, "text/html", page);
  // The port is fixed by the product, so no other can be tried when it is taken.
  if (vite.port() == 0) GTEST_SKIP() << "port 5173 is in use";
  LoopbackServer other(0, "text/html", page);
  auto o = options();
  o.development = true;
  o.startUrl = "http://127.0.0.1:5173/";
  int code = runHost(o, [&](Session& s) {
    EXPECT_EQ(s.js("return [window.__RIMBAWAN_DESKTOP__.platform, "
                   "await __HOST_API__.invoke('lokal_baca', { kunci: 'k' })]"),
              R"(["linux",null])");
    // Same host address, other port: trust must depend on the port as well.
    s.load("http://127.0.0.1:" + std::to_string(other.port()) + "/");
    // Here the interface object exists, unlike on the data page in the release test, but the call
    // is rejected. The catch hands the message back as an ordinary result; uncaught, it would come
    // back from js as an error marked with an exclamation mark.
    EXPECT_EQ(s.js("return await __HOST_API__.invoke('lokal_baca', { kunci: 'k' })"
                   ".catch((e) => e)"),
              R"("halaman ini tidak boleh memanggil perintah host")");
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace rimbawan::host::gtk::testing
