/*
 * Brings a database up to date from a folder of SQL files. The bookkeeping table is created first,
 * then the files are sorted, and those already recorded under their name are skipped.
 */
#include "migrations.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "config.h"

namespace fs = std::filesystem;

namespace rimbawan {

void applyMigrations(PgConnection& db, const fs::path& dir, const std::string& label) {
  db.execScript(
      "create schema if not exists rimbawan;"
      "create table if not exists rimbawan.migrasi (nama text primary key,"
      " diterapkan timestamptz not null default now())");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".sql")
      files.push_back(entry.path());
  }
  // Directory iteration has no defined order. Names compare as text, so "10_b.sql" runs before
  // "9_a.sql" unless numbers are zero-padded.
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  for (const auto& file : files) {
    std::string name =
        label.empty() ? file.filename().string() : label + "/" + file.filename().string();
    if (db.exec("select 1 from rimbawan.migrasi where nama = $1", {name}).rows() > 0) continue;
    std::ifstream in(file);
    std::stringstream sql;
    sql << in.rdbuf();
    try {
      // The script and its record commit together, so a failed file leaves no record and is tried
      // again on the next start.
      db.exec("begin");
      db.execScript(sql.str());
      db.exec("insert into rimbawan.migrasi (nama) values ($1)", {name});
      db.exec("commit");
    } catch (const PgError& e) {
      db.execScript("rollback");
      throw ConfigError("migrasi " + file.string() + " gagal: " + e.what());
    }
  }
}

}  // namespace rimbawan
