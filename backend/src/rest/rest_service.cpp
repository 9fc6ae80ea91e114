/*
 * Answers a REST request by turning it into one SQL statement run in one transaction. handle
 * authenticates the caller, finds the table or function in the catalog, reads the preferences and
 * query string, and lets a builder produce the statement. That statement's single summary row then
 * decides the status, Content-Range and body. Failures on the way are thrown as RestError or
 * PgError and become responses at the end of handle, so the helpers throw and do not build
 * responses.
 */
#include "rest/rest_service.h"

#include <map>

#include "api_claims.h"
#include "rest/media_type.h"
#include "rest/prefer.h"
#include "rest/query.h"
#include "rest/rest_error.h"
#include "rest/sql_builder.h"

namespace rimbawan::rest {

namespace json = boost::json;
using st = http::status;

namespace {

// handle cuts this prefix off by length without comparing it, so the request path must already
// start with it.
constexpr std::string_view kPrefix = "/rest/v1";

// The query string, narrowed by a Range header on reads.
Query requestQuery(const Request& req, const std::vector<std::string>& argumentNames, bool read) {
  auto parsed = parseQuery(req.query, argumentNames);
  if (auto* err = std::get_if<QueryError>(&parsed)) throw queryError(*err);
  Query query = std::move(std::get<Query>(parsed));
  if (read) {
    // Runs after parsing because it intersects the header with the limit and offset already in the
    // query. Writes leave the Range header unread.
    if (auto err = applyRangeHeader(query, req.header("Range"))) throw queryError(*err);
  }
  return query;
}

// A request without an Authorization header is anonymous; a header that is not a valid bearer
// token is refused.
Caller authenticate(const Request& req, const std::string& secret) {
  std::string authorization = req.header("Authorization");
  // The claims repeat the role, so an anonymous caller has the same form as one built from a
  // token.
  if (authorization.empty()) return Caller{"anon", {{"role", "anon"}}};
  std::string token = requestToken(authorization, "");
  if (token.empty()) {
    throw RestError(st::unauthorized, "PGRST301", "Expected Bearer token in Authorization header");
  }
  auto verified = callerFromToken(token, secret);
  if (auto* f = std::get_if<JwtFailure>(&verified)) {
    // Both codes start with PGRST3, which makes errorResponse add the invalid_token challenge.
    throw RestError(st::unauthorized, f->kind == "claims" ? "PGRST303" : "PGRST301", f->message);
  }
  return std::get<Caller>(std::move(verified));
}

// Lowercases the names so that a lookup does not depend on the client's spelling. When a header is
// repeated, the last value replaces the earlier ones.
std::string headersJson(const Request& req) {
  json::object o;
  for (const auto& f : req.msg) {
    std::string name(f.name_string());
    for (auto& ch : name) ch = static_cast<char>(::tolower(ch));
    o[name] = std::string(f.value());
  }
  return json::serialize(o);
}

// An empty body counts as {} when emptyIsObject is set, which lets a function without arguments be
// posted to with no body; for table writes it is a parse error. The original text is returned
// along with the parsed value.
JsonBody parseBody(const Request& req, bool emptyIsObject) {
  const std::string& body = req.msg.body();
  if (body.empty() && emptyIsObject) return {json::object{}, "{}"};
  boost::system::error_code ec;
  json::value v = json::parse(body, ec);
  if (ec) {
    throw RestError(st::bad_request, "PGRST102", "Empty or invalid json", ec.message());
  }
  return {std::move(v), body};
}

// The summary row of the statement, copied out so that the response can be built after the
// connection's scope has ended. total stays unset when the database returns null for it.
struct Outcome {
  std::optional<long long> total;
  long long rows = 0;
  std::string body;
  long long inserted = 0;
};

std::string contentRange(long long offset, long long rows, std::optional<long long> total) {
  std::string t = total ? std::to_string(*total) : "*";
  if (rows == 0) return "*/" + t;
  return std::to_string(offset) + "-" + std::to_string(offset + rows - 1) + "/" + t;
}

}  // namespace

Response RestService::handle(const Request& req) {
  Caller caller;
  // Declared outside the try because the PgError handler needs it. It stays false if
  // authentication itself throws.
  bool authenticated = false;
  try {
    caller = authenticate(req, jwtSecret_);
    authenticated = caller.role != "anon";
    std::string profile = req.header(
        req.method() == http::verb::get || req.method() == http::verb::head ? "Accept-Profile"
                                                                            : "Content-Profile");
    // Fetched once and used for the whole request, so the name lookup and the SQL builders work
    // from the same catalog.
    auto catalog = catalog_.get();
    if (!profile.empty() && profile != catalog->schema) {
      throw RestError(st::not_acceptable, "PGRST106", "Invalid schema: " + profile, std::nullopt,
                      "Only the following schemas are exposed: " + catalog->schema);
    }
    std::string rest = req.path.substr(kPrefix.size());
    while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
    if (rest.empty()) {
      return jsonResponse(st::ok,
                          json::object{{"swagger", "2.0"}, {"info", {{"title", "rimbawan"}}}});
    }
    Prefer prefer = parsePrefer(req.header("Prefer"), catalog->timezones);
    // Without strict handling, preferences that were not understood are passed over.
    if (prefer.strict && !prefer.invalid.empty()) throw invalidPreferences(prefer.invalid);
    std::optional<MediaType> media = negotiateMediaType(req.header("Accept"));
    if (!media) throw unavailableMediaType(req.header("Accept"));
    bool single = media->single;
    http::verb method = req.method();
    bool isRpc = rest.rfind("rpc/", 0) == 0;
    // Starts from the method alone; the function branch may widen it later, before it reaches
    // beginStatements.
    bool readOnly = method == http::verb::get || method == http::verb::head;
    Query query;
    Statement statement;
    enum class Kind { Read, Insert, Update, Delete, Rpc } kind = Kind::Read;
    RpcShape shape = RpcShape::Rows;

    if (isRpc) {
      std::string name = rest.substr(4);
      if (!readOnly && method != http::verb::post) {
        throw RestError(st::method_not_allowed, "PGRST101",
                        "Only GET, HEAD and POST are allowed for functions");
      }
      std::vector<std::string> argNames;
      // A name may have several overloads, and choosing one needs the argument keys, which are
      // known after parsing. So the argument names of all overloads are gathered first.
      auto [b, e] = catalog->functions.equal_range(name);
      for (auto it = b; it != e; ++it) {
        for (const auto& a : it->second.args) argNames.push_back(a.name);
      }
      // For a POST the arguments come from the body, so no query parameter is treated as an
      // argument.
      query = requestQuery(req, readOnly ? argNames : std::vector<std::string>{}, readOnly);
      JsonBody args;
      std::vector<std::string> keys;
      if (readOnly) {
        json::object o;
        for (const auto& [k, v] : query.rpcArgs) {
          // Arguments from the query string are put into the JSON object as strings, whatever the
          // type of the parameter.
          o[k] = v;
          keys.push_back(k);
        }
        args.text = json::serialize(o);
        args.value = std::move(o);
      } else {
        args = parseBody(req, true);
        // A body that is not an object leaves keys empty, and the function is resolved without
        // argument names.
        if (const json::object* o = args.value.if_object()) {
          for (const auto& kv : *o) keys.emplace_back(kv.key());
        }
      }
      const Function& fn = resolveFunction(*catalog, name, keys, !readOnly);
      // A body that is not an object can only be passed whole, which requires a function with
      // exactly one unnamed parameter.
      if (!readOnly && !args.value.is_object() &&
          !(fn.args.size() == 1 && fn.args[0].name.empty())) {
        throw RestError(st::bad_request, "PGRST102", "Empty or invalid json");
      }
      // A posted function that is not volatile also runs read-only. This must come after the
      // checks above, which use the flag to tell GET and HEAD from POST.
      readOnly = readOnly || fn.volatility != "v";
      shape = rpcShape(fn);
      if (shape == RpcShape::Scalar && media->form == MediaType::Form::Csv)
        throw unavailableMediaType(req.header("Accept"));
      statement = buildRpc(*catalog, RpcCall{&fn, &query, std::move(args), prefer.count, *media});
      kind = Kind::Rpc;
    } else {
      const Table* table = catalog->table(rest);
      if (table == nullptr) {
        auto similar = catalog->similarTable(rest);
        throw RestError(
            st::not_found, "PGRST205",
            "Could not find the table '" + catalog->schema + "." + rest + "' in the schema cache",
            std::nullopt,
            similar ? std::optional<std::string>("Perhaps you meant the table '" + catalog->schema +
                                                 "." + *similar + "'")
                    : std::nullopt);
      }
      query = requestQuery(req, {}, readOnly);
      WriteRequest write{
          table, &query, prefer.ret == "representation", prefer.count, prefer.missingDefault,
          *media};
      switch (method) {
        case http::verb::get:
        case http::verb::head:
          statement = buildRead(*catalog, ReadRequest{table, &query, prefer.count, *media});
          break;
        case http::verb::post:
          kind = Kind::Insert;
          {
            JsonBody body = parseBody(req, false);
            const json::array* rows = body.value.if_array();
            // Accepts one object or an array of objects. An empty array passes too, since all_of
            // is true for no elements.
            bool ok = body.value.is_object() ||
                      (rows && std::all_of(rows->begin(), rows->end(),
                                           [](const json::value& v) { return v.is_object(); }));
            if (!ok) throw RestError(st::bad_request, "PGRST102", "All object keys must match");
            statement = buildInsert(*catalog, write, body, prefer.resolution);
          }
          break;
        case http::verb::patch:
          kind = Kind::Update;
          {
            JsonBody body = parseBody(req, false);
            if (!body.value.is_object())
              throw RestError(st::bad_request, "PGRST102", "Empty or invalid json");
            // There is no column to set, so the answer is given without using the database: 200
            // with [] when the rows were asked for, otherwise 204.
            if (body.value.as_object().empty()) {
              return textResponse(write.representation ? st::ok : st::no_content,
                                  write.representation ? "[]" : "",
                                  "application/json; charset=utf-8");
            }
            statement = buildUpdate(*catalog, write, body);
          }
          break;
        case http::verb::delete_:
          kind = Kind::Delete;
          statement = buildDelete(*catalog, write);
          break;
        default:
          throw RestError(st::method_not_allowed, "PGRST117",
                          "Unsupported HTTP method: " + std::string(req.msg.method_string()));
      }
    }

    Outcome out;
    {
      auto db = pool_.acquire();
      try {
        // Begin, session settings, the statement and (unless the answer must be checked first)
        // the commit travel in one round trip.
        Settings request{{"request.method", std::string(req.msg.method_string())},
                         {"request.path", req.path},
                         {"request.headers", headersJson(req)}};
        if (auto it = catalog->roleSettings.find(caller.role); it != catalog->roleSettings.end()) {
          request.insert(request.end(), it->second.begin(), it->second.end());
        }
        if (prefer.timezone) request.emplace_back("timezone", *prefer.timezone);
        // The batch holds the statements that open the transaction, then the request's statement,
        // then possibly the commit. The result lookup below depends on this order.
        std::vector<PgStatement> batch = beginStatements(caller, readOnly, request);
        batch.push_back({statement.sql, statement.params});
        // Updates, deletes and function calls are bounded by max-affected; a void function
        // answers no rows.
        bool bounded = kind == Kind::Update || kind == Kind::Delete ||
                       (kind == Kind::Rpc && shape != RpcShape::Void);
        // -1 means no bound. Zero is a real bound: a single affected row then exceeds it.
        long long maxAffected = bounded ? prefer.maxAffected.value_or(-1) : -1;
        // Committing in the same round trip is possible only if the result cannot cause a
        // rollback. A single-object answer, a row bound or a requested rollback each keep the
        // transaction open until the row count has been read.
        bool commitNow = !single && maxAffected < 0 && !prefer.rollback;
        if (commitNow) batch.push_back({"commit", {}});
        std::vector<PgResult> results = db->pipeline(batch);
        // The statement is last, or last but one when commit follows it: with six entries
        // including commit it is at index 4, and with five entries and no commit also at 4.
        PgResult& r = results.at(batch.size() - (commitNow ? 2 : 1));
        // The builders must return one row with total, row count, body and inserted count in this
        // order. Of the four, the total alone is checked for null.
        if (!r.isNull(0, 0)) out.total = std::stoll(std::string(r.get(0, 0)));
        out.rows = std::stoll(std::string(r.get(0, 1)));
        out.body = std::string(r.get(0, 2));
        out.inserted = std::stoll(std::string(r.get(0, 3)));
        // Zero rows fail as well as several. Void and scalar functions are exempt because they do
        // not answer with rows.
        bool singleFails =
            single && shape != RpcShape::Void && shape != RpcShape::Scalar && out.rows != 1;
        if (singleFails) {
          // The catch below handles PgError only, so the transaction has to be ended here before
          // RestError leaves the block.
          db->exec("rollback");
          throw RestError(st::not_acceptable, "PGRST116",
                          "Cannot coerce the result to a single JSON object",
                          "The result contains " + std::to_string(out.rows) + " rows");
        }
        // Reaching the bound is allowed: with a bound of 5, five rows commit and six roll back.
        if (maxAffected >= 0 && out.rows > maxAffected) {
          db->exec("rollback");
          throw RestError(st::bad_request, "PGRST124",
                          "Query result exceeds max-affected preference constraint",
                          "The query affects " + std::to_string(out.rows) + " rows");
        }
        // With the rollback preference the statement has run and its result is still returned, but
        // its changes are undone.
        if (!commitNow) db->exec(prefer.rollback ? "rollback" : "commit");
      } catch (const PgError&) {
        // Ends a transaction left open or aborted by the error, so the connection does not carry
        // it into later use. The rethrow leaves the mapping to the outer handler.
        if (PQtransactionStatus(db->raw()) != PQTRANS_IDLE) db->exec("rollback");
        throw;
      }
    }

    // The offset after any Range header was applied, so Content-Range describes the page actually
    // read.
    long long offset = query.offset.count("") ? query.offset.at("") : 0;
    Response res{st::ok, 11};
    std::string contentType = media->contentType();
    switch (kind) {
      case Kind::Read: {
        // An offset equal to the total is accepted and gives an empty page; with 10 rows, offset
        // 10 passes and 11 is refused. With no known total the check is skipped.
        bool over = out.total && offset > *out.total;
        if (over) {
          throw RestError(st::range_not_satisfiable, "PGRST103", "Requested range not satisfiable",
                          "An offset of " + std::to_string(offset) +
                              " was requested, but there are only " + std::to_string(*out.total) +
                              " rows.");
        }
        res.result(out.total && out.rows < *out.total ? st::partial_content : st::ok);
        res.set(http::field::content_range, contentRange(offset, out.rows, out.total));
        break;
      }
      case Kind::Insert:
      case Kind::Update:
      case Kind::Delete: {
        bool repr = prefer.ret == "representation";
        if (kind == Kind::Insert) {
          // An upsert answers 200 only if it returned rows and inserted none of them. Without the
          // returned rows it stays 201, even if all were updates.
          bool allUpdates = prefer.resolution == Resolution::MergeDuplicates && repr &&
                            out.rows > 0 && out.inserted == 0;
          res.result(allUpdates ? st::ok : st::created);
        } else {
          res.result(repr ? st::ok : st::no_content);
        }
        if (!repr) out.body.clear();
        if (prefer.count) {
          res.set(http::field::content_range,
                  kind == Kind::Update && out.rows > 0
                      ? "0-" + std::to_string(out.rows - 1) + "/" + std::to_string(out.rows)
                      : "*/" + std::to_string(out.rows));
        }
        break;
      }
      case Kind::Rpc:
        // Scalar results match neither branch: they keep the initial 200 and get no Content-Range.
        if (shape == RpcShape::Void) {
          res.result(st::no_content);
          out.body.clear();
        } else if (shape == RpcShape::Rows) {
          res.result(out.total && out.rows < *out.total ? st::partial_content : st::ok);
          res.set(http::field::content_range, contentRange(offset, out.rows, out.total));
        }
        break;
    }
    if (!prefer.applied.empty()) {
      std::string applied;
      for (const auto& a : prefer.applied) applied += (applied.empty() ? "" : ", ") + a;
      res.set("Preference-Applied", applied);
    }
    // Leaves the type off an empty 201 or 204 answer, while an empty 200 or 206 still states it.
    if (!out.body.empty() || res.result() == st::ok || res.result() == st::partial_content) {
      res.set(http::field::content_type, contentType);
    }
    res.body() = std::move(out.body);
    // Must follow the assignment of the body, from which it derives the length header.
    res.prepare_payload();
    return res;
  } catch (const RestError& e) {
    return errorResponse(e);
  } catch (const PgError& e) {
    // Whether the caller was authenticated decides if a missing database privilege is reported as
    // 403 or 401.
    return errorResponse(fromPgError(e, authenticated));
  }
}

}  // namespace rimbawan::rest
