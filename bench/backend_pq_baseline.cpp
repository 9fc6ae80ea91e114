// Baselines for the backend benchmarks: the same work straight through libpq.
//   rimbawan-bench-pq <socket dir> copy     read every bench row with COPY … TO STDOUT
//   rimbawan-bench-pq <socket dir> upsert N N single-row upserts, one statement each
// Prints the elapsed milliseconds.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

// libpq's error messages already end in a newline, so the format adds none.
int fail(PGconn* c) {
  std::fprintf(stderr, "rimbawan-bench-pq: %s", PQerrorMessage(c));
  return 1;
}

// Counts the rows without parsing them, so the time covers the transfer alone.
int copyRows(PGconn* c) {
  PGresult* r = PQexec(c,
                       "copy (select id, data, diubah, dihapus from public.bench_baris"
                       " where perusahaan_id = 'p1' order by id) to stdout");
  if (PQresultStatus(r) != PGRES_COPY_OUT) return fail(c);
  PQclear(r);
  long rows = 0;
  char* line = nullptr;
  int n;
  // With the last argument 0 the call blocks until a row arrives; it returns the row's length, or
  // a negative number at the end or on an error. libpq allocates each row, hence PQfreemem.
  while ((n = PQgetCopyData(c, &line, 0)) > 0) {
    ++rows;
    PQfreemem(line);
  }
  PQclear(PQgetResult(c));
  // The table must hold exactly 100,000 rows for 'p1'; any other count gives exit code 1 and no
  // timing.
  return rows == 100000 ? 0 : 1;
}

int upsertRows(PGconn* c, int count) {
  const char* sql =
      "insert into public.bench_upsert (perusahaan_id, id, data, diubah) values ($1, $2, "
      "$3::jsonb, $4)"
      " on conflict (perusahaan_id, id) do update set data = excluded.data, diubah = "
      "excluded.diubah";
  // Ids restart at "pq-0", so a second run updates the existing rows instead of inserting.
  for (int i = 0; i < count; ++i) {
    std::string id = "pq-" + std::to_string(i);
    std::string data = R"({"id":")" + id + R"(","jenis":"Meranti","volume":1.25,"harga":1250000})";
    // These pointers borrow from id and data, which must live until PQexecParams returns.
    const char* values[] = {"p1", id.c_str(), data.c_str(), "2026-03-04T05:06:07.000Z"};
    PGresult* r = PQexecParams(c, sql, 4, nullptr, values, nullptr, nullptr, 0);
    bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok) return fail(c);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: rimbawan-bench-pq <socket dir> copy|upsert [n]\n");
    return 2;
  }
  std::string conninfo = std::string("host=") + argv[1] + " dbname=postgres user=postgres";
  Conn conn(PQconnectdb(conninfo.c_str()), &PQfinish);
  if (PQstatus(conn.get()) != CONNECTION_OK) return fail(conn.get());
  std::string mode = argv[2];
  // Taken after connecting, so the connection setup is not measured.
  auto start = std::chrono::steady_clock::now();
  // A mode other than "copy" runs the upserts, 5000 of them when no count is given.
  int rc = mode == "copy" ? copyRows(conn.get())
                          : upsertRows(conn.get(), argc > 3 ? std::atoi(argv[3]) : 5000);
  auto ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (rc == 0) std::printf("%.1f\n", ms);
  return rc;
}
