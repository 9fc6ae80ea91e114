// antrean_tambah called from a page through __HOST_API__.invoke, against plain SQLite inserts
// with the same pragmas and index in the same folder, each committed to disk on its own. The
// page either queues 1,000 entries at once and waits for every reply (an offline save with its
// related rows), or awaits each call before the next.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "host/gtk/tests/host_session.h"

using namespace rimbawan::host;
using namespace rimbawan::host::gtk::testing;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kEntries = 1000;
constexpr int kRounds = 5;

double rawInsertsPerSecond(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
               "CREATE TABLE IF NOT EXISTS antrean (no INTEGER PRIMARY KEY AUTOINCREMENT,"
               " akun TEXT NOT NULL, isi TEXT NOT NULL, dibuat INTEGER NOT NULL, galat TEXT);"
               "CREATE INDEX IF NOT EXISTS antrean_akun ON antrean (akun, no);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO antrean (akun, isi, dibuat) VALUES (?1, ?2, ?3)", -1, &insert,
                     nullptr);
  auto start = Clock::now();
  for (int i = 0; i < kEntries; ++i) {
    std::string isi = R"({"op":"simpan","i":)" + std::to_string(i) + "}";
    sqlite3_bind_text(insert, 1, "akun-bench", -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, isi.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert, 3, 1'700'000'000'000 + i);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  sqlite3_finalize(insert);
  sqlite3_close(db);
  return kEntries / seconds;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A page script that sends `command` 1,000 times, either awaiting each reply before the next
// call or with every call in flight at once, and returns once all have answered.
std::string pageLoop(const char* command, bool inFlight) {
  std::string call = std::string("api.invoke('") + command +
                     "', { akun: 'akun-bench', isi: JSON.stringify({ op: 'simpan', i }) })";
  return "const api = window.__HOST_API__; const calls = []; for (let i = 0; i < " +
         std::to_string(kEntries) + "; i++) " +
         (inFlight ? "calls.push(" + call + ");" : "await " + call + ";") +
         " await Promise.all(calls); return null;";
}

}  // namespace

int main(int argc, char** argv) {
  runUnderOwnDisplay(argc, argv);
  HostHome home;
  FolderAssets assets(home.web());
  std::vector<double> burst, serial, raw, bridgeOnly;
  const std::string burstLoop = pageLoop("antrean_tambah", true);
  const std::string serialLoop = pageLoop("antrean_tambah", false);
  // The same awaited round trip with a command that does nothing: what the bridge itself costs.
  const std::string emptyLoop = pageLoop("kosong", false);
  auto options = testOptions(home, assets);
  options.extraCommands = [](CommandTable& table) {
    table.add("kosong", [](const boost::json::object&) { return CommandResult::success(nullptr); });
  };
  auto perSecond = [](Session& s, const std::string& body) {
    auto start = Clock::now();
    s.js(body);
    return kEntries / std::chrono::duration<double>(Clock::now() - start).count();
  };
  int code = runHost(options, [&](Session& s) {
    s.js(burstLoop);  // warm-up
    s.js(serialLoop);
    for (int round = 0; round < kRounds; ++round) {
      burst.push_back(perSecond(s, burstLoop));
      raw.push_back(rawInsertsPerSecond(home.root() / "mentah.db"));
      serial.push_back(perSecond(s, serialLoop));
      bridgeOnly.push_back(perSecond(s, emptyLoop));
    }
  });
  if (code != 0 || burst.empty()) return 1;
  double b = median(burst), r = median(raw), a = median(serial), e = median(bridgeOnly);
  std::printf("antrean_tambah via invoke, 1000 in flight: %.0f entries/s\n", b);
  std::printf("raw SQLite insert (WAL, synchronous FULL, one commit each): %.0f entries/s\n", r);
  std::printf("ratio: %.2f (goal >= 0.70)\n", b / r);
  std::printf("antrean_tambah via invoke, each awaited: %.0f entries/s\n", a);
  std::printf("bridge round trip alone, each awaited: %.0f calls/s\n", e);
  double bridgeMs = 1000 / e, commitMs = 1000 / r;
  std::printf(
      "serial ratio: %.2f (no goal: each awaited call pays a bridge round trip, %.2f ms, plus a "
      "durable commit, %.2f ms, so at most %.2f)\n",
      a / r, bridgeMs, commitMs, commitMs / (bridgeMs + commitMs));
  return 0;
}
