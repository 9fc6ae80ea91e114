// The request language of /rest/v1 as parsed from the query string: select tree, filters and
// boolean trees, ordering and paging per embedded resource. Nothing here knows the catalog.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rimbawan::rest {

// One step of a JSON path: `->key` (json) or `->>key` (text).
struct JsonStep {
  bool asText = false;
  std::string key;
};

struct Field {
  std::string name;
  std::vector<JsonStep> path;
};

struct SelectItem {
  Field field;  // name "*" selects every column
  std::string alias;
  std::string cast;  // of the column; with an aggregate, of its input
  // Aggregate over the column (`col.sum()`), or "count" alone for `count()`. The other columns
  // of the same select then group the rows.
  std::string aggregate;
  std::string aggregateCast;  // of the aggregate's result: `col.sum()::int`
  // Embedded resource: `alias:target!hint!inner(children)` or `...target(children)`.
  bool embed = false;
  std::string target;
  std::string hint;
  bool inner = false;
  bool spread = false;
  std::vector<SelectItem> children;
};

struct Filter {
  Field field;
  bool negate = false;
  std::string op;        // eq, neq, gt, …, in, is, fts, …
  std::string modifier;  // "any"/"all" for quantified operators, the text-search config for fts
  std::string value;     // raw value; for `in` the elements are in `list`
  std::vector<std::string> list;
};

struct LogicTree;
using Condition = std::variant<Filter, LogicTree>;

struct LogicTree {
  bool isAnd = true;
  bool negate = false;
  std::vector<Condition> children;
};

struct OrderTerm {
  std::string embed;  // `order=embed(col)`: a column of a to-one embed of the same level
  Field field;
  bool desc = false;
  std::optional<bool> nullsFirst;
};

// Keyed by the embed path ("" = the root resource, "a.b" = embed b inside embed a).
struct Query {
  std::vector<SelectItem> select;
  std::map<std::string, std::vector<Condition>> conditions;
  std::map<std::string, std::vector<OrderTerm>> order;
  std::map<std::string, long long> limit;
  std::map<std::string, long long> offset;
  std::optional<std::vector<std::string>> onConflict;
  std::optional<std::vector<std::string>> columns;
  // Parameters that name function arguments (GET /rpc/fn?a=1), kept apart from filters.
  std::map<std::string, std::string> rpcArgs;
};

struct QueryError {
  std::string message;
  std::string details;
  std::string code = "PGRST100";  // PGRST103 for a range that cannot be satisfied
};

using ParseResult = std::variant<Query, QueryError>;

// `query` is the raw, form-encoded query string. Keys in `argumentNames` become rpcArgs.
ParseResult parseQuery(std::string_view query, const std::vector<std::string>& argumentNames = {});

// Narrows the root page by a `Range: first-[last]` request header (items). A header of another
// form is ignored; a range that leaves nothing to return is an error.
std::optional<QueryError> applyRangeHeader(Query& query, std::string_view header);

// Helpers exposed for the tests.
std::variant<std::vector<SelectItem>, QueryError> parseSelect(std::string_view text);
std::variant<Condition, QueryError> parseFilterValue(const Field& field, std::string_view value);

}  // namespace rimbawan::rest
