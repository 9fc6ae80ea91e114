// Turns a parsed request into one SQL statement over the catalog. Every name is checked against
// the catalog and quoted; every value is a bound parameter. The statement returns one row:
// (total count or NULL, rows in this page, JSON body, rows inserted by an upsert).
#pragma once

#include <boost/json.hpp>
#include <optional>
#include <string>

#include "pg.h"
#include "rest/catalog.h"
#include "rest/media_type.h"
#include "rest/prefer.h"
#include "rest/query.h"

namespace rimbawan::rest {

struct Statement {
  std::string sql;
  PgParams params;
};

// A JSON request body: parsed, for its shape and keys, and as sent, which is what is bound so that
// numbers keep every digit (a parsed number is a double).
struct JsonBody {
  boost::json::value value;
  std::string text;
};

struct ReadRequest {
  const Table* table;
  const Query* query;
  bool count = false;
  MediaType media;
};

struct WriteRequest {
  const Table* table;
  const Query* query;
  bool representation = false;
  bool count = false;
  bool missingDefault = false;  // keys absent from a row take the column default, not NULL
  MediaType media;              // of the returned representation
};

Statement buildRead(const Catalog& catalog, const ReadRequest& req);
// `body` is an object or an array of objects; the columns come from `columns` or the first object.
Statement buildInsert(const Catalog& catalog, const WriteRequest& req, const JsonBody& body,
                      Resolution resolution);
// `body` is an object.
Statement buildUpdate(const Catalog& catalog, const WriteRequest& req, const JsonBody& body);
Statement buildDelete(const Catalog& catalog, const WriteRequest& req);

struct RpcCall {
  const Function* function;
  const Query* query;
  // Arguments as one JSON object (POST body or GET parameters as strings).
  JsonBody args;
  bool count = false;
  MediaType media;
};
// Returns an empty statement for void functions' shaping? No: always a statement; see RpcShape.
enum class RpcShape { Void, Scalar, Rows, SingleRow };
RpcShape rpcShape(const Function& f);
Statement buildRpc(const Catalog& catalog, const RpcCall& call);

// Chooses the overload of `name` whose argument names fit `keys` (PGRST202/PGRST203 otherwise).
const Function& resolveFunction(const Catalog& catalog, const std::string& name,
                                const std::vector<std::string>& keys, bool wholeBodyAllowed);

std::string quoteIdent(std::string_view name);

}  // namespace rimbawan::rest
