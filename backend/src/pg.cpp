#include "pg.h"

#include <algorithm>

namespace rimbawan {

namespace {
std::string field(PGresult* r, int code) {
  const char* v = PQresultErrorField(r, code);
  return v ? v : "";
}
}  // namespace

void throwIfFailed(PGresult* r, PGconn* conn) {
  if (r == nullptr) throw PgError("08006", PQerrorMessage(conn));
  auto status = PQresultStatus(r);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) {
    return;
  }
  std::string state = field(r, PG_DIAG_SQLSTATE);
  std::string message = field(r, PG_DIAG_MESSAGE_PRIMARY);
  if (message.empty()) message = PQresultErrorMessage(r);
  if (state.empty()) state = PQstatus(conn) == CONNECTION_OK ? "XX000" : "08006";
  throw PgError(state, message, field(r, PG_DIAG_MESSAGE_DETAIL), field(r, PG_DIAG_MESSAGE_HINT));
}

PgConnection::PgConnection(const std::string& conninfo)
    : conn_(PQconnectdb(conninfo.c_str()), &PQfinish) {
  if (PQstatus(conn_.get()) != CONNECTION_OK) {
    throw PgError("08006", PQerrorMessage(conn_.get()));
  }
  // Notices (e.g. "relation already exists, skipping") are not for the terminal.
  PQsetNoticeProcessor(
      conn_.get(), [](void*, const char*) {}, nullptr);
}

PgResult PgConnection::exec(const std::string& sql, const PgParams& params) {
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
  PGresult* r = PQexecParams(conn_.get(), sql.c_str(), static_cast<int>(values.size()), nullptr,
                             values.data(), nullptr, nullptr, 0);
  PgResult result(r);
  throwIfFailed(r, conn_.get());
  return result;
}

std::vector<PgResult> PgConnection::pipeline(const std::vector<PgStatement>& statements) {
  PGconn* c = conn_.get();
  // Statements differ only where a request's shape does, so a bounded set covers the traffic;
  // past the bound the connection starts afresh.
  constexpr size_t kMaxPrepared = 200;
  if (prepared_.size() + statements.size() > kMaxPrepared) {
    exec("deallocate all");
    prepared_.clear();
  }
  if (PQenterPipelineMode(c) != 1) throw PgError("08006", PQerrorMessage(c));
  // For each result in order: the index in `fresh` of the statement it prepares, or kOwn for a
  // statement's own result.
  constexpr size_t kOwn = static_cast<size_t>(-1);
  std::vector<size_t> preparing;
  std::vector<std::pair<std::string, std::string>> fresh;  // (sql, name) prepared by this call
  for (const auto& [sql, params] : statements) {
    std::vector<const char*> values;
    for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
    auto it = prepared_.find(sql);
    std::string name;
    if (it != prepared_.end()) {
      name = it->second;
    } else {
      auto same =
          std::find_if(fresh.begin(), fresh.end(), [&](const auto& f) { return f.first == sql; });
      if (same != fresh.end()) {
        name = same->second;
      } else {
        name = "rimbawan_" + std::to_string(nextName_++);
        if (PQsendPrepare(c, name.c_str(), sql.c_str(), static_cast<int>(values.size()), nullptr) !=
            1) {
          throw PgError("08006", PQerrorMessage(c));
        }
        preparing.push_back(fresh.size());
        fresh.emplace_back(sql, name);
      }
    }
    if (PQsendQueryPrepared(c, name.c_str(), static_cast<int>(values.size()), values.data(),
                            nullptr, nullptr, 0) != 1) {
      throw PgError("08006", PQerrorMessage(c));
    }
    preparing.push_back(kOwn);
  }
  if (PQpipelineSync(c) != 1) throw PgError("08006", PQerrorMessage(c));
  std::vector<PgResult> results;
  std::optional<PgError> failure;
  size_t index = 0;
  // Each request yields its result then a null; the sync yields PGRES_PIPELINE_SYNC.
  for (;;) {
    PGresult* r = PQgetResult(c);
    if (r == nullptr) continue;
    PgResult result(r);
    ExecStatusType status = PQresultStatus(r);
    if (status == PGRES_PIPELINE_SYNC) break;
    size_t prepares = index < preparing.size() ? preparing[index] : kOwn;
    ++index;
    if (status == PGRES_PIPELINE_ABORTED) continue;
    if (status == PGRES_FATAL_ERROR) {
      if (!failure) {
        try {
          throwIfFailed(r, c);
        } catch (PgError& e) {
          failure = std::move(e);
        }
      }
      continue;
    }
    if (prepares != kOwn) {
      // Prepared statements outlive the transaction, even one that is rolled back.
      prepared_.insert(fresh[prepares]);
      continue;
    }
    results.push_back(std::move(result));
  }
  PQexitPipelineMode(c);
  if (failure) throw *failure;
  return results;
}

void PgConnection::execScript(const std::string& sql) {
  PGresult* r = PQexec(conn_.get(), sql.c_str());
  PgResult result(r);
  throwIfFailed(r, conn_.get());
}

}  // namespace rimbawan
