/*
 * Follows the database's logical replication stream on a background thread and passes decoded row
 * changes to onChange_. The constructor opens the first connection itself and gives it to the
 * thread, where run streams until an error, then reconnects. Each connection has its own temporary
 * slot, so changes made between two connections are not replayed; onGap_ reports this. Reconnects
 * and both callbacks run on that thread, and the destructor sets stop_ and joins it.
 */
#include "realtime/change_stream.h"

#include <libpq-fe.h>
#include <poll.h>

#include <chrono>
#include <iostream>

#include "keys.h"
#include "pg.h"

namespace rimbawan::realtime {

namespace {

using Clock = std::chrono::steady_clock;

int64_t readI64(const char* p) {
  uint64_t v = 0;
  // The replication protocol sends integers with the highest byte first, so each step shifts the
  // earlier bytes up: 0x01 then 0x02 gives 0x0102.
  for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<uint8_t>(p[i]);
  return static_cast<int64_t>(v);
}

void putI64(std::string& out, int64_t value) {
  for (int i = 7; i >= 0; --i) out.push_back(static_cast<char>((value >> (i * 8)) & 0xFF));
}

int64_t postgresNowMicros() {
  // PostgreSQL counts timestamps from 2000-01-01 UTC, which is 946684800 seconds after the Unix
  // epoch.
  constexpr int64_t kEpochOffset = 946684800LL * 1000000;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count() - kEpochOffset;
}

}  // namespace

struct ChangeStream::Connection {
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn{nullptr, &PQfinish};
  int64_t position = 0;  // last WAL position handed on, reported back so WAL can be recycled
};

ChangeStream::ChangeStream(std::string conninfo, OnChange onChange, OnGap onGap)
    : conninfo_(std::move(conninfo)), onChange_(std::move(onChange)), onGap_(std::move(onGap)) {
  // The first connection is made here, so a broken setup fails the start and the slot exists
  // before any subscriber can join.
  auto first = connect();
  thread_ = std::thread([this, c = std::move(first)]() mutable { run(std::move(c)); });
}

ChangeStream::~ChangeStream() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

std::unique_ptr<ChangeStream::Connection> ChangeStream::connect() {
  auto c = std::make_unique<Connection>();
  c->conn.reset(PQconnectdb((conninfo_ + " replication=database").c_str()));
  if (PQstatus(c->conn.get()) != CONNECTION_OK) {
    throw PgError("08006", PQerrorMessage(c->conn.get()));
  }
  // A random name avoids a clash with the slot of a previous connection that the server has not
  // yet dropped.
  std::string slot = "rimbawan_realtime_" + randomHex(6);
  auto run = [&](const std::string& sql) {
    PgResult r(PQexec(c->conn.get(), sql.c_str()));
    // START_REPLICATION succeeds with COPY_BOTH, which throwIfFailed would treat as an error, so
    // that status is let through first.
    if (PQresultStatus(r.raw()) != PGRES_COPY_BOTH) throwIfFailed(r.raw(), c->conn.get());
  };
  run("CREATE_REPLICATION_SLOT " + slot + " TEMPORARY LOGICAL pgoutput NOEXPORT_SNAPSHOT");
  run("START_REPLICATION SLOT " + slot +
      " LOGICAL 0/0 (proto_version '1', publication_names 'supabase_realtime')");
  return c;
}

void ChangeStream::run(std::unique_ptr<Connection> c) {
  while (!stop_) {
    if (c) {
      try {
        stream(*c);
      } catch (const std::exception& e) {
        std::cerr << "rimbawan-backend: realtime: " << e.what() << std::endl;
      }
      // Closing the connection also removes its temporary slot, which would otherwise hold back
      // WAL.
      c.reset();
      if (stop_) return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    try {
      c = connect();
      // Called after the new slot exists, so changes committed from here on are already being
      // captured.
      onGap_();
    } catch (const std::exception& e) {
      std::cerr << "rimbawan-backend: realtime: " << e.what() << std::endl;
    }
  }
}

void ChangeStream::stream(Connection& c) {
  PGconn* conn = c.conn.get();
  PgOutputDecoder decoder;
  auto lastFeedback = Clock::now();
  auto feedback = [&] {
    // The status message has 34 bytes: the letter, three positions and a time of 8 bytes each, and
    // a zero meaning no reply is wanted.
    std::string msg = "r";
    for (int i = 0; i < 3; ++i) putI64(msg, c.position);  // written, flushed, applied
    putI64(msg, postgresNowMicros());
    msg.push_back(0);
    if (PQputCopyData(conn, msg.data(), static_cast<int>(msg.size())) != 1 || PQflush(conn) != 0) {
      throw std::runtime_error(PQerrorMessage(conn));
    }
    lastFeedback = Clock::now();
  };
  while (!stop_) {
    char* raw = nullptr;
    // The last argument selects non-blocking reads: 0 means no complete message yet, -1 the end of
    // the stream and -2 an error.
    int n = PQgetCopyData(conn, &raw, 1);
    if (n == 0) {
      // Regular feedback on a quiet stream keeps the server from ending the connection as timed
      // out.
      if (Clock::now() - lastFeedback > std::chrono::seconds(10)) feedback();
      pollfd p{PQsocket(conn), POLLIN, 0};
      // The wait is capped at 200 ms so that stop_ is noticed soon even when nothing arrives.
      poll(&p, 1, 200);
      if (PQconsumeInput(conn) == 0) throw std::runtime_error(PQerrorMessage(conn));
      continue;
    }
    if (n < 0) throw std::runtime_error(n == -1 ? "replication ended" : PQerrorMessage(conn));
    // Frees the libpq buffer on every path, including when the decoder or onChange_ throws.
    std::unique_ptr<char, decltype(&PQfreemem)> data(raw, &PQfreemem);
    // WAL data starts with a 25-byte header: the letter, start position, end position and send
    // time. The pgoutput message follows it.
    if (raw[0] == 'w' && n >= 25) {
      int64_t start = readI64(raw + 1);
      if (auto change = decoder.feed(std::string_view(raw + 25, static_cast<size_t>(n - 25)))) {
        onChange_(std::move(*change));
      }
      // Advanced only after the callback returns, so feedback does not confirm a change that was
      // not handed on.
      c.position = start;
    } else if (raw[0] == 'k' && n >= 18) {
      // Byte 17 of a keepalive follows the letter, a position and a time; when set, the server
      // wants an answer at once.
      if (raw[17] != 0) feedback();
    }
  }
}

}  // namespace rimbawan::realtime
