// Thin RAII layer over libpq: a connection, a result, and text-parameter execution.
#pragma once

#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rimbawan {

// A PostgreSQL error with the fields an HTTP answer needs.
struct PgError : std::runtime_error {
  std::string sqlstate, detail, hint;
  PgError(std::string state, std::string message, std::string det = {}, std::string hnt = {})
      : std::runtime_error(std::move(message)),
        sqlstate(std::move(state)),
        detail(std::move(det)),
        hint(std::move(hnt)) {}
};

class PgResult {
 public:
  explicit PgResult(PGresult* r) : r_(r, &PQclear) {}
  int rows() const { return PQntuples(r_.get()); }
  int cols() const { return PQnfields(r_.get()); }
  bool isNull(int row, int col) const { return PQgetisnull(r_.get(), row, col) != 0; }
  std::string_view get(int row, int col) const {
    return {PQgetvalue(r_.get(), row, col), static_cast<size_t>(PQgetlength(r_.get(), row, col))};
  }
  std::optional<std::string> opt(int row, int col) const {
    if (isNull(row, col)) return std::nullopt;
    return std::string(get(row, col));
  }
  PGresult* raw() const { return r_.get(); }

 private:
  std::unique_ptr<PGresult, decltype(&PQclear)> r_;
};

// A NULL parameter is std::nullopt; every value travels as text and PostgreSQL casts it.
using PgParams = std::vector<std::optional<std::string>>;
// One statement of a pipeline: SQL and its parameters.
using PgStatement = std::pair<std::string, PgParams>;

class PgConnection {
 public:
  explicit PgConnection(const std::string& conninfo);
  PgConnection(PgConnection&&) = default;
  PgConnection& operator=(PgConnection&&) = default;

  PgResult exec(const std::string& sql, const PgParams& params = {});
  // Sends the statements in one round trip (libpq pipeline mode) and returns their results.
  // The first failure is thrown; the statements after it were not run. Each statement is
  // prepared on the connection the first time it is seen, so repeated requests skip parsing.
  std::vector<PgResult> pipeline(const std::vector<PgStatement>& statements);
  // Runs a script of several statements (migrations); no parameters.
  void execScript(const std::string& sql);
  bool ok() const { return PQstatus(conn_.get()) == CONNECTION_OK; }
  PGconn* raw() const { return conn_.get(); }

 private:
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn_;
  // SQL text -> name of the statement prepared for it on this connection.
  std::unordered_map<std::string, std::string> prepared_;
  size_t nextName_ = 0;
};

// Throws PgError when the result is not a success.
void throwIfFailed(PGresult* r, PGconn* conn);

}  // namespace rimbawan
