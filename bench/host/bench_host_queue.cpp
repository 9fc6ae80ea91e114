// antrean_tambah called from a page through __HOST_API__.invoke, against plain SQLite inserts
// with the same pragmas in the same folder. Both commit every entry to disk on its own.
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
               " akun TEXT NOT NULL, isi TEXT NOT NULL, dibuat INTEGER NOT NULL, galat TEXT);",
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

}  // namespace

int main(int argc, char** argv) {
  runUnderOwnDisplay(argc, argv);
  HostHome home;
  FolderAssets assets(home.web());
  std::vector<double> viaInvoke, raw, bridgeOnly;
  const std::string loop = "const api = window.__HOST_API__; for (let i = 0; i < " +
                           std::to_string(kEntries) +
                           "; i++) await api.invoke('antrean_tambah', { akun: 'akun-bench', "
                           "isi: JSON.stringify({ op: 'simpan', i }) }); return null;";
  // The same round trip with a command that does nothing shows what the bridge itself costs.
  const std::string empty = "const api = window.__HOST_API__; for (let i = 0; i < " +
                            std::to_string(kEntries) +
                            "; i++) await api.invoke('kosong', { akun: 'akun-bench', "
                            "isi: JSON.stringify({ op: 'simpan', i }) }); return null;";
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
    s.js(loop);  // warm-up
    for (int round = 0; round < kRounds; ++round) {
      viaInvoke.push_back(perSecond(s, loop));
      raw.push_back(rawInsertsPerSecond(home.root() / "mentah.db"));
      bridgeOnly.push_back(perSecond(s, empty));
    }
  });
  if (code != 0 || viaInvoke.empty()) return 1;
  double a = median(viaInvoke), b = median(raw);
  std::printf("antrean_tambah via invoke: %.0f entries/s\n", a);
  std::printf("raw SQLite insert (WAL, synchronous FULL): %.0f entries/s\n", b);
  std::printf("ratio: %.2f (goal >= 0.70)\n", a / b);
  std::printf("bridge round trip alone: %.0f calls/s\n", median(bridgeOnly));
  return 0;
}
