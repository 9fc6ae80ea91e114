/*
 * Turns parsed REST queries into single SQL statements with numbered parameters. Each build
 * function creates one Builder, whose parameters, alias counter and set of used embed paths are
 * shared by the whole statement; take() hands the parameters over last. The finished statement
 * answers with four columns: total count or null, row count, body text and number of inserted
 * rows. Reads go through readSql, while writes wrap the change in a CTE that returningSql selects
 * from. Both use selectList, which recurses into embeds and records their paths, so checkPathsUsed
 * has to run after it.
 */
#include "rest/sql_builder.h"

#include <algorithm>
#include <regex>
#include <set>

#include "rest/rest_error.h"

namespace rimbawan::rest {

namespace json = boost::json;
using st = http::status;

// Doubles each inner quote so that a name cannot end its own quoting: a"b becomes "a""b". Quoting
// also keeps upper case, which PostgreSQL would otherwise fold to lower.
std::string quoteIdent(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"')
      out += "\"\"";
    else
      out.push_back(c);
  }
  return out + "\"";
}

namespace {

// A relationship from the current table to an embedded one, directly or through a junction.
struct Relation {
  // relation() refuses a null target before it returns, so code that receives a Relation
  // dereferences this without a test.
  const Table* target;
  // True when the current table holds the foreign key, so at most one target row matches; false
  // for the reverse direction and for junctions.
  bool toOne;
  // (column of the target or junction, column of the current table)
  std::vector<std::pair<std::string, std::string>> pairs;
  // Many-to-many: the junction table and its (junction column, target column) pairs.
  const Table* junction = nullptr;
  std::vector<std::pair<std::string, std::string>> targetPairs;
};

// The FROM item and join condition of an embedded resource.
struct EmbedSource {
  // Includes the join to the junction table, if there is one.
  std::string from;
  // Refers to the parent's alias, which makes the embed's subselect correlated with the row around
  // it.
  std::string on;
};

// One entry of a select list: its SQL, its key in the row's JSON, and what the rows must be
// grouped by for it when the same list aggregates.
struct Output {
  std::string expr;
  std::string key;
  bool aggregate = false;
  // A plain column lists its own expression, an embed the parent columns it joins on, and an
  // aggregate nothing.
  std::vector<std::string> groupBy;
};

// The outputs of one select level. The builder of that level places list() and groupBy() itself,
// and the inner-join conditions have to reach the WHERE of the same level.
struct SelectSql {
  std::vector<Output> outputs;
  std::vector<std::string> innerJoins;  // EXISTS conditions of !inner embeds

  // The quoted keys become the JSON keys, because whole rows are passed to json_agg or row_to_json
  // later.
  std::string list() const {
    std::string out;
    for (const auto& o : outputs)
      out += (out.empty() ? "" : ", ") + o.expr + " AS " + quoteIdent(o.key);
    return out;
  }
  bool aggregates() const {
    return std::any_of(outputs.begin(), outputs.end(), [](const Output& o) { return o.aggregate; });
  }
  // " GROUP BY …" when any output aggregates, else empty.
  std::string groupBy() const {
    // Grouping a list without aggregates would merge equal rows. When every output is an aggregate
    // the result is also empty, and SQL then treats all rows as one group.
    if (!aggregates()) return "";
    std::string out;
    for (const auto& o : outputs) {
      for (const auto& g : o.groupBy) out += (out.empty() ? " GROUP BY " : ", ") + g;
    }
    return out;
  }
};

// Pairs the columns of a composite key by position, so both lists must be in constraint order;
// extra entries of the longer list are dropped.
std::vector<std::pair<std::string, std::string>> columnPairs(const std::vector<std::string>& a,
                                                             const std::vector<std::string>& b) {
  std::vector<std::pair<std::string, std::string>> out;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) out.emplace_back(a[i], b[i]);
  return out;
}

Relation directRelation(const Table* target, bool toOne,
                        std::vector<std::pair<std::string, std::string>> pairs) {
  Relation r;
  r.target = target;
  r.toOne = toOne;
  r.pairs = std::move(pairs);
  return r;
}

// Order does not matter, and the primary key may hold further columns.
bool inPrimaryKey(const Table& t, const std::vector<std::string>& columns) {
  return std::all_of(columns.begin(), columns.end(), [&](const std::string& c) {
    return std::find(t.primaryKey.begin(), t.primaryKey.end(), c) != t.primaryKey.end();
  });
}

// Quotes a header cell that holds a comma, quote or line break, doubling inner quotes: x"y becomes
// "x""y". An empty name is written as "" to match how bodySql tells empty text from null.
std::string csvQuoted(const std::string& value) {
  if (value.find_first_of("\",\r\n") == std::string::npos && !value.empty()) return value;
  std::string out = "\"";
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Per-statement state: parameters, fresh aliases, and the embed paths the query used.
class Builder {
 public:
  // Keeps references, so the catalog, query and media type must outlive the Builder.
  Builder(const Catalog& c, const Query& q, const MediaType& media)
      : catalog_(c), query_(q), media_(media) {}

  // Stores the value and returns its placeholder, $1 for the first. The text carries the number,
  // so fragments can be built in one order and joined in another. One placeholder may also appear
  // several times in the statement.
  std::string param(std::optional<std::string> v) {
    params_.push_back(std::move(v));
    return "$" + std::to_string(params_.size());
  }
  std::string alias() { return "_t" + std::to_string(aliases_++); }
  std::string table(const Table& t) const {
    return quoteIdent(catalog_.schema) + "." + quoteIdent(t.name);
  }
  // Empties the parameter list, so call it once the SQL text is complete.
  PgParams take() { return std::move(params_); }

  // Rejects an unknown name here, with PostgreSQL's own code for an undefined column, before any
  // SQL runs.
  const Column& column(const Table& t, const std::string& name) const {
    const Column* c = t.column(name);
    if (c == nullptr) {
      throw RestError(st::bad_request, "42703",
                      "column " + t.name + "." + name + " does not exist");
    }
    return *c;
  }

  // Builds a column reference and wraps it once per JSON step, binding each key as a parameter.
  // With alias _t0 and no earlier parameters, data->items->0->>name becomes
  // (((_t0."data"->$1::text)->$2::int)->>$3::text).
  std::string fieldExpr(const Table& t, const std::string& alias, const Field& f) {
    std::string e = alias + "." + quoteIdent(column(t, f.name).name);
    for (const auto& step : f.path) {
      // Digits with an optional leading minus make an array index, so 0 and -1 are cast to int and
      // pick the element form of the operator. An empty key or a lone minus stays a text key; the
      // last test is needed because all_of accepts the empty range after the minus.
      bool index =
          !step.key.empty() &&
          std::all_of(step.key.begin() + (step.key[0] == '-' ? 1 : 0), step.key.end(), ::isdigit) &&
          step.key != "-";
      e = "(" + e + (step.asText ? "->>" : "->") + param(step.key) + (index ? "::int" : "::text") +
          ")";
    }
    return e;
  }

  // Renders a filter or, recursively, a logic tree. Groups are parenthesised, so callers can join
  // the result with AND even when it contains OR. Negation wraps the whole test: a null column
  // compared by "=" stays null under NOT, and the row is still left out.
  std::string condition(const Table& t, const std::string& alias, const Condition& c) {
    if (const auto* tree = std::get_if<LogicTree>(&c)) {
      std::vector<std::string> parts;
      for (const auto& child : tree->children) parts.push_back(condition(t, alias, child));
      std::string joined;
      for (size_t i = 0; i < parts.size(); ++i) {
        joined += (i ? (tree->isAnd ? " AND " : " OR ") : "") + parts[i];
      }
      // An empty group takes the neutral value of its operator, so "and" of nothing holds and "or"
      // of nothing does not.
      if (joined.empty()) joined = tree->isAnd ? "true" : "false";
      return (tree->negate ? "NOT (" : "(") + joined + ")";
    }
    const Filter& f = std::get<Filter>(c);
    std::string lhs = fieldExpr(t, alias, f.field);
    std::string sql = filterSql(lhs, f);
    return f.negate ? "NOT (" + sql + ")" : sql;
  }

  // Operators with their own syntax are handled first, and the rest come from the map. A new
  // operator needs either a branch here or a map entry.
  std::string filterSql(const std::string& lhs, const Filter& f) {
    static const std::map<std::string, std::string> simple = {
        {"eq", "="},   {"neq", "<>"},    {"gt", ">"},        {"gte", ">="},  {"lt", "<"},
        {"lte", "<="}, {"like", "LIKE"}, {"ilike", "ILIKE"}, {"match", "~"}, {"imatch", "~*"},
        {"cs", "@>"},  {"cd", "<@"},     {"ov", "&&"},       {"sl", "<<"},   {"sr", ">>"},
        {"nxr", "&<"}, {"nxl", "&>"},    {"adj", "-|-"}};
    if (f.op == "in") {
      // An empty list matches no row, so no parameter is bound.
      if (f.list.empty()) return "false";
      // The whole list travels as one array parameter, whose type PostgreSQL infers from the left
      // side: values 1 and 2 are sent as {"1","2"}.
      return lhs + " = ANY (" + param(arrayLiteral(f.list)) + ")";
    }
    if (f.op == "is") {
      if (f.value == "not_null") return lhs + " IS NOT NULL";
      std::string upper = f.value;
      std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
      return lhs + " IS " + upper;
    }
    // Treats null as a comparable value: a null column is distinct from 5, where "<>" would give
    // null and drop the row.
    if (f.op == "isdistinct") return lhs + " IS DISTINCT FROM " + param(f.value);
    if (f.op == "fts" || f.op == "plfts" || f.op == "phfts" || f.op == "wfts") {
      static const std::map<std::string, std::string> fn = {{"fts", "to_tsquery"},
                                                            {"plfts", "plainto_tsquery"},
                                                            {"phfts", "phraseto_tsquery"},
                                                            {"wfts", "websearch_to_tsquery"}};
      // The configuration is bound first when present, so with no earlier parameters a filter with
      // modifier english gives to_tsquery($1::regconfig, $2), and one without gives
      // to_tsquery($1).
      std::string config = f.modifier.empty() ? "" : param(f.modifier) + "::regconfig, ";
      return lhs + " @@ " + fn.at(f.op) + "(" + config + param(f.value) + ")";
    }
    std::string value = f.value;
    // A percent sign has to be escaped in a URL, so patterns may use an asterisk instead: *cat*
    // becomes %cat%. The regular expression operators keep theirs, where it means repetition.
    if (f.op == "like" || f.op == "ilike") std::replace(value.begin(), value.end(), '*', '%');
    // at() throws std::out_of_range, not a RestError, for an operator missing from the map, so the
    // query parser must accept no operator that this function does not know.
    const std::string& op = simple.at(f.op);
    // The value is expected to be an array literal already: eq with modifier any and value {1,2}
    // gives = ANY ($1), bound to {1,2}.
    if (f.modifier == "any" || f.modifier == "all") {
      std::string q = f.modifier == "any" ? "ANY" : "ALL";
      return lhs + " " + op + " " + q + " (" + param(value) + ")";
    }
    // Overlap also accepts a list in parentheses, rewritten as an array literal: (1,2) becomes
    // {1,2}. A value such as [1,5) does not begin with a parenthesis and goes through unchanged as
    // a range.
    if (f.op == "ov" && value.size() >= 2 && value.front() == '(' && value.back() == ')') {
      value = "{" + value.substr(1, value.size() - 2) + "}";
    }
    return lhs + " " + op + " " + param(value);
  }

  // Every item is quoted, so commas, braces and the word NULL inside it stay plain text. Quotes
  // and backslashes get a backslash: the items a,b and c"d give {"a,b","c\"d"}.
  static std::string arrayLiteral(const std::vector<std::string>& items) {
    std::string out = "{";
    for (size_t i = 0; i < items.size(); ++i) {
      if (i) out += ",";
      out += "\"";
      for (char c : items[i]) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
      }
      out += "\"";
    }
    return out + "}";
  }

  // A type name cannot be a parameter and goes into the SQL text, so it has to match a narrow
  // pattern. double precision and int4[] pass; numeric(10,2) and names with a dot or quotes are
  // refused.
  std::string castSuffix(const std::string& cast) {
    static const std::regex ok("^[A-Za-z_][A-Za-z0-9_ ]*(\\[\\])?$");
    if (!std::regex_match(cast, ok)) {
      throw RestError(st::bad_request, "PGRST100",
                      "failed to parse select parameter (::" + cast + ")");
    }
    return "::" + cast;
  }

  // Collects every candidate and insists on exactly one. Direct keys and junctions are searched
  // first, and column or constraint names only if those find nothing. A key from a table to itself
  // matches in both directions, so the table name is ambiguous there; naming its single column as
  // the target selects the referenced row.
  Relation relation(const Table& from, const SelectItem& item) {
    std::vector<Relation> found;
    // A hint may be the constraint's name or a column on either side of it. Junction tables are
    // matched against the hint separately below.
    auto consider = [&](const ForeignKey& fk) {
      bool hintOk =
          item.hint.empty() || fk.name == item.hint ||
          std::find(fk.columns.begin(), fk.columns.end(), item.hint) != fk.columns.end() ||
          std::find(fk.refColumns.begin(), fk.refColumns.end(), item.hint) != fk.refColumns.end();
      if (!hintOk) return;
      // Pairs are (target column, current column), so the two directions swap the lists. With
      // orders.customer_id referencing customers.id, embedding customers in orders gives (id,
      // customer_id), and embedding orders in customers gives (customer_id, id).
      if (fk.table == from.name && fk.refTable == item.target) {
        found.push_back(directRelation(catalog_.table(fk.refTable), true,
                                       columnPairs(fk.refColumns, fk.columns)));
      }
      if (fk.refTable == from.name && fk.table == item.target) {
        found.push_back(directRelation(catalog_.table(fk.table), false,
                                       columnPairs(fk.columns, fk.refColumns)));
      }
    };
    for (const auto& fk : catalog_.foreignKeys) consider(fk);
    // Many-to-many: a third table whose primary key holds a foreign key to each side. A hint
    // names the junction table.
    for (const auto& toFrom : catalog_.foreignKeys) {
      // A key held by the target or by the current table itself is a direct relationship, already
      // considered above.
      if (toFrom.refTable != from.name || toFrom.table == item.target ||
          toFrom.table == from.name) {
        continue;
      }
      if (!item.hint.empty() && item.hint != toFrom.table) continue;
      const Table* junction = catalog_.table(toFrom.table);
      if (junction == nullptr || !inPrimaryKey(*junction, toFrom.columns)) continue;
      for (const auto& toTarget : catalog_.foreignKeys) {
        // The name test matters when both sides are the same table: without it one foreign key
        // would serve as both ends of the junction.
        if (toTarget.table != junction->name || toTarget.refTable != item.target ||
            toTarget.name == toFrom.name || !inPrimaryKey(*junction, toTarget.columns)) {
          continue;
        }
        // For a junction, pairs links it to the current table and targetPairs links it to the
        // target, with the junction's column first in both.
        Relation r = directRelation(catalog_.table(item.target), false,
                                    columnPairs(toFrom.columns, toFrom.refColumns));
        r.junction = junction;
        r.targetPairs = columnPairs(toTarget.columns, toTarget.refColumns);
        found.push_back(std::move(r));
      }
    }
    if (found.empty()) {
      // The target may name a foreign-key column or constraint of the current table.
      for (const auto& fk : catalog_.foreignKeys) {
        if (fk.table != from.name) continue;
        // A composite key has no single column to stand for it, so it can be reached here by
        // constraint name alone.
        bool byColumn = fk.columns.size() == 1 && fk.columns[0] == item.target;
        if (byColumn || fk.name == item.target) {
          found.push_back(directRelation(catalog_.table(fk.refTable), true,
                                         columnPairs(fk.refColumns, fk.columns)));
        }
      }
    }
    // A foreign key to a table that the catalog does not hold is reported like a missing
    // relationship. Testing the first entry is enough, because more than one candidate is refused
    // next.
    if (found.empty() || found[0].target == nullptr) {
      throw RestError(st::bad_request, "PGRST200",
                      "Could not find a relationship between '" + from.name + "' and '" +
                          item.target + "' in the schema cache",
                      "Searched for a foreign key relationship between '" + from.name + "' and '" +
                          item.target + "' in the schema '" + catalog_.schema +
                          "', but no matches were found.");
    }
    if (found.size() > 1) {
      throw RestError(st::multiple_choices, "PGRST201",
                      "Could not embed because more than one relationship was found for '" +
                          from.name + "' and '" + item.target + "'",
                      std::nullopt,
                      "Try changing '" + item.target +
                          "' to one of the foreign key names, columns or junction tables as a "
                          "hint, e.g. '" +
                          item.target + "!<fk>'");
    }
    return found[0];
  }

  // Gives the dotted path under which the query stores an embed's filters, order and paging. An
  // alias replaces the table name: o:orders(items(*)) has the paths o and o.items.
  static std::string childPath(const std::string& path, const SelectItem& item) {
    std::string name = item.alias.empty() ? item.target : item.alias;
    return path.empty() ? name : path + "." + name;
  }

  // Joins the pairs with AND: for (id, customer_id) with sides _t1 and _t0 it writes _t1."id" =
  // _t0."customer_id". A null key column matches nothing, so such a parent has no embedded row.
  static std::string pairsSql(const std::vector<std::pair<std::string, std::string>>& pairs,
                              const std::string& left, const std::string& right) {
    std::string out;
    for (const auto& [l, r] : pairs) {
      if (!out.empty()) out += " AND ";
      out += left + "." + quoteIdent(l) + " = " + right + "." + quoteIdent(r);
    }
    return out;
  }

  // With a junction, the target is joined to it inside FROM and the junction alone is tied to the
  // parent. For tags under posts: FROM tags AS _t1 JOIN post_tags AS _t2 ON _t2."tag_id" =
  // _t1."id", with the condition _t2."post_id" = _t0."id", leaving out schema and table quotes.
  EmbedSource embedSource(const Relation& r, const std::string& child, const std::string& parent) {
    std::string target = table(*r.target) + " AS " + child;
    if (r.junction == nullptr) return {target, pairsSql(r.pairs, child, parent)};
    std::string j = alias();
    return {target + " JOIN " + table(*r.junction) + " AS " + j + " ON " +
                pairsSql(r.targetPairs, j, child),
            pairsSql(r.pairs, j, parent)};
  }

  // The current table's columns an embed depends on: what grouping must keep.
  static std::vector<std::string> parentColumns(const Relation& r, const std::string& parent) {
    std::vector<std::string> out;
    for (const auto& [_, col] : r.pairs) out.push_back(parent + "." + quoteIdent(col));
    return out;
  }

  // Returns the conditions without the word WHERE, or an empty string. The path is recorded even
  // if it has no filter, because checkPathsUsed tests orders and limits against the same set.
  std::string whereFor(const Table& t, const std::string& alias, const std::string& path) {
    std::vector<std::string> parts;
    used_.insert(path);
    if (auto it = query_.conditions.find(path); it != query_.conditions.end()) {
      for (const auto& c : it->second) parts.push_back(condition(t, alias, c));
    }
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : " AND ") + p;
    return out;
  }

  // The embed of `items` an `order=embed(col)` names; it must be a to-one resource.
  std::string relatedOrderExpr(const Table& t, const std::string& alias,
                               const std::vector<SelectItem>& items, const std::string& path,
                               const OrderTerm& term) {
    auto item = std::find_if(items.begin(), items.end(), [&](const SelectItem& i) {
      return i.embed && (i.alias.empty() ? i.target : i.alias) == term.embed;
    });
    if (item == items.end()) {
      throw RestError(
          st::bad_request, "PGRST108",
          "'" + term.embed + "' is not an embedded resource in this request", std::nullopt,
          "Verify that '" + term.embed + "' is included in the 'select' query parameter.");
    }
    Relation rel = relation(t, *item);
    // Sorting needs a single value per row, which a to-many embed cannot give.
    if (!rel.toOne) {
      throw RestError(st::bad_request, "PGRST118",
                      "A related order on '" + term.embed + "' is not possible",
                      "'" + t.name + "' and '" + item->target +
                          "' do not form a many-to-one or one-to-one relationship");
    }
    // The sort value comes from a separate subselect with its own alias. It repeats the embed's
    // filters, so a related row that they hide sorts as null.
    std::string child = this->alias();
    EmbedSource source = embedSource(rel, child, alias);
    std::string where = whereFor(*rel.target, child, childPath(path, *item));
    return "(SELECT " + fieldExpr(*rel.target, child, term.field) + " FROM " + source.from +
           " WHERE " + source.on + (where.empty() ? "" : " AND " + where) + " LIMIT 1)";
  }

  // Returns a complete ORDER BY clause with a leading space, or nothing when the path has no
  // order. A term naming an embed is looked up in the select items of the same level.
  std::string orderFor(const Table& t, const std::string& alias,
                       const std::vector<SelectItem>& items, const std::string& path) {
    auto it = query_.order.find(path);
    if (it == query_.order.end()) return "";
    std::string out;
    for (const auto& term : it->second) {
      std::string expr = term.embed.empty() ? fieldExpr(t, alias, term.field)
                                            : relatedOrderExpr(t, alias, items, path, term);
      out += (out.empty() ? " ORDER BY " : ", ") + expr + (term.desc ? " DESC" : " ASC");
      // Left unset, PostgreSQL's default applies: nulls come last when ascending and first when
      // descending.
      if (term.nullsFirst) out += *term.nullsFirst ? " NULLS FIRST" : " NULLS LAST";
    }
    return out;
  }

  // The values are numbers, as to_string requires, so they can stand in the text instead of being
  // bound.
  std::string pageFor(const std::string& path) {
    std::string out;
    if (auto it = query_.limit.find(path); it != query_.limit.end()) {
      out += " LIMIT " + std::to_string(it->second);
    }
    if (auto it = query_.offset.find(path); it != query_.offset.end()) {
      out += " OFFSET " + std::to_string(it->second);
    }
    return out;
  }

  // `count()`, `col.sum()` …; inside an embed a bare `count` that is no column counts too.
  static bool isAggregate(const Table& t, const SelectItem& item, const std::string& path) {
    if (!item.aggregate.empty()) return true;
    // At the root a bare count is an ordinary column name. Inside an embed, a real column called
    // count wins over the aggregate.
    return !path.empty() && !item.embed && item.field.name == "count" && item.field.path.empty() &&
           item.cast.empty() && t.column("count") == nullptr;
  }

  // `lifted`: " FROM … WHERE …" of a spread embed's row for each row of the current table, which
  // the aggregate then runs over; a bare count counts the rows that have one.
  Output aggregateOutput(const Table& t, const std::string& alias, const SelectItem& item,
                         const std::string& lifted) {
    // Renders function(argument) with an optional cast on either side: amount cast to int, summed
    // and cast to text gives (sum((_t0."amount")::int))::text. Without an alias the function's
    // name is the key.
    std::string function = item.aggregate.empty() ? "count" : item.aggregate;
    std::string argument = "*";
    if (!item.aggregate.empty() && item.field.name != "*") {
      argument = fieldExpr(t, alias, item.field);
      if (!item.cast.empty()) argument = "(" + argument + ")" + castSuffix(item.cast);
    }
    // The subselect yields null when no embedded row matches, and count skips nulls: of three
    // orders, one without a customer, the count is 2.
    if (!lifted.empty()) argument = "(SELECT " + (argument == "*" ? "1" : argument) + lifted + ")";
    std::string expr = function + "(" + argument + ")";
    if (!item.aggregateCast.empty()) expr = "(" + expr + ")" + castSuffix(item.aggregateCast);
    return {expr, item.alias.empty() ? function : item.alias, true, {}};
  }

  // `lifted`: set for the items of a spread embed (see aggregateOutput); each column is then
  // taken from the embed's row and aggregates run over the current table's rows.
  SelectSql selectList(const Table& t, const std::string& alias,
                       const std::vector<SelectItem>& items, const std::string& path,
                       const std::string& lifted = "") {
    // Handles each item as an aggregate, a plain column, a spread or a nested embed. A nested
    // embed becomes one JSON value built by a recursive call, while a spread adds its outputs to
    // this level.
    SelectSql out;
    auto plain = [&](std::string expr, std::string key) {
      // Requires at most one matching row, or the scalar subselect fails. That holds because
      // spreads are limited to to-one relationships, and a foreign key references unique columns.
      if (!lifted.empty()) expr = "(SELECT " + expr + lifted + ")";
      // The grouping expression reuses the output's exact text, placeholders included. PostgreSQL
      // would not recognise the same expression with a newly numbered parameter as the grouped
      // one.
      out.outputs.push_back({expr, std::move(key), false, {expr}});
    };
    for (const auto& item : items) {
      if (isAggregate(t, item, path)) {
        out.outputs.push_back(aggregateOutput(t, alias, item, lifted));
        continue;
      }
      if (!item.embed) {
        // The star is expanded from the catalog, so every column has its own key and grouping
        // expression, and helper columns of the source, such as pgrst_inserted, stay out of the
        // answer.
        if (item.field.name == "*" && item.field.path.empty()) {
          for (const auto& c : t.columns) plain(alias + "." + quoteIdent(c.name), c.name);
          continue;
        }
        // An alias comes first, then the last JSON step, then the column: data->address->>city is
        // returned as city.
        std::string key = !item.alias.empty()        ? item.alias
                          : !item.field.path.empty() ? item.field.path.back().key
                                                     : item.field.name;
        std::string expr = fieldExpr(t, alias, item.field);
        if (!item.cast.empty()) expr = "(" + expr + ")" + castSuffix(item.cast);
        plain(expr, key);
        continue;
      }
      Relation rel = relation(t, item);
      std::string child = this->alias();
      std::string cpath = childPath(path, item);
      // A junction takes its alias here, after the child's, so the aliases within one statement
      // stay distinct at any depth.
      EmbedSource source = embedSource(rel, child, alias);
      std::string where = whereFor(*rel.target, child, cpath);
      std::string fullWhere = source.on + (where.empty() ? "" : " AND " + where);
      std::vector<std::string> dependsOn = parentColumns(rel, alias);
      // An !inner embed keeps only parents with a matching row, nested !inner embeds included.
      auto keepMatching = [&] {
        if (item.inner) {
          out.innerJoins.push_back("EXISTS (SELECT 1 FROM " + source.from + " WHERE " + fullWhere +
                                   ")");
        }
      };
      if (item.spread) {
        if (!rel.toOne) {
          throw RestError(st::bad_request, "PGRST119",
                          "A spread operation on '" + item.target + "' is not possible",
                          "'" + t.name + "' and '" + item.target +
                              "' do not form a many-to-one or one-to-one relationship");
        }
        for (const auto& c : item.children) {
          if (c.embed)
            throw RestError(st::bad_request, "PGRST100",
                            "only columns and aggregates can be selected inside a spread");
        }
        SelectSql lifted = selectList(*rel.target, child, item.children, cpath,
                                      " FROM " + source.from + " WHERE " + fullWhere);
        // The embed's outputs join this level directly, so their keys appear beside the parent's
        // columns, not inside an object. Its list of inner joins is empty, because embeds among
        // the children were refused above.
        out.outputs.insert(out.outputs.end(), lifted.outputs.begin(), lifted.outputs.end());
        keepMatching();
        continue;
      }
      SelectSql nested = selectList(*rel.target, child, item.children, cpath);
      // keepMatching reads fullWhere by reference, so the nested conditions must be appended
      // before it runs. Otherwise a parent would be kept on account of a child that its own !inner
      // embeds rule out.
      for (const auto& n : nested.innerJoins) fullWhere += " AND " + n;
      keepMatching();
      // The subselect runs for each parent row, so an embed's limit applies per parent: a limit of
      // 5 on orders gives each customer up to five. A to-one embed takes a fixed limit of one and
      // ignores requested paging.
      std::string inner = "SELECT " + nested.list() + " FROM " + source.from + " WHERE " +
                          fullWhere + nested.groupBy() +
                          orderFor(*rel.target, child, item.children, cpath) +
                          (rel.toOne ? " LIMIT 1" : pageFor(cpath));
      std::string row = "_r" + child;
      std::string key = item.alias.empty() ? item.target : item.alias;
      // With no matching row a to-one embed is null. json_agg over no rows is null too, so
      // coalesce turns a to-many embed into an empty array.
      std::string expr =
          rel.toOne ? "(SELECT row_to_json(" + row + ") FROM (" + inner + ") AS " + row + ")"
                    : "(SELECT coalesce(json_agg(" + row + "), '[]') FROM (" + inner + ") AS " +
                          row + ")";
      out.outputs.push_back({expr, key, false, dependsOn});
    }
    // Also reached by a star on a table without columns, since the test is on the outputs produced
    // and not on the items requested.
    if (out.outputs.empty())
      throw RestError(st::bad_request, "PGRST100", "failed to parse select parameter ()");
    return out;
  }

  // The embeds a select list names, for an answer that does not build it.
  void markSelected(const std::vector<SelectItem>& items, const std::string& path) {
    // Records the same paths as selectList, by way of childPath, but builds no SQL and looks up no
    // relationships.
    for (const auto& item : items) {
      if (!item.embed) continue;
      std::string child = childPath(path, item);
      used_.insert(child);
      markSelected(item.children, child);
    }
  }

  // Every filtered, ordered or paged embed must be part of the select.
  void checkPathsUsed() const {
    // Catches parameters that would otherwise be ignored: a filter on orders.status fails if the
    // select list has no orders embed. The callers record the empty root path themselves.
    auto check = [&](const auto& m) {
      for (const auto& [path, _] : m) {
        if (!used_.count(path)) {
          throw RestError(
              st::bad_request, "PGRST108",
              "'" + path + "' is not an embedded resource in this request", std::nullopt,
              "Verify that '" + path + "' is included in the 'select' query parameter.");
        }
      }
    };
    check(query_.conditions);
    check(query_.order);
    check(query_.limit);
    check(query_.offset);
  }

  // The WHERE condition of an update or delete on `t` (aliased _t0). A limit or offset bounds the
  // rows it touches to those the same read would page to, in the requested order.
  std::string mutationWhere(const Table& t) {
    // Without paging this is the plain filter, and an empty result means that the statement gets
    // no WHERE clause.
    std::string where = whereFor(t, "_t0", "");
    std::string page = pageFor("");
    if (page.empty()) return where;
    // UPDATE and DELETE have no LIMIT in PostgreSQL, so a subselect picks the rows by ctid, their
    // physical position. Its own _t0 hides the outer one, which lets the same filter and order
    // text be used inside.
    return "_t0.ctid = ANY(ARRAY(SELECT _t0.ctid FROM " + table(t) + " AS _t0" +
           (where.empty() ? "" : " WHERE " + where) + orderFor(t, "_t0", query_.select, "") + page +
           "))";
  }

  // The response body over the selected rows (aliased _s), in the negotiated form.
  std::string bodySql(const SelectSql& select) {
    // Each row is assembled as text inside the database. The header is bound as one parameter, so
    // column names need no escaping for SQL.
    if (media_.form == MediaType::Form::Csv) {
      std::string header, fields;
      for (const auto& o : select.outputs) {
        header += (header.empty() ? "" : ",") + csvQuoted(o.key);
        std::string v = "_s." + quoteIdent(o.key) + "::text";
        // concat_ws leaves out null arguments, which would shift the later columns, so null is
        // mapped to an empty string. Real empty text is written as two quotes: the row null, empty
        // text, a"b comes out as ,"","a""b".
        fields += (fields.empty() ? "" : ", ") + std::string("CASE WHEN ") + v +
                  " IS NULL THEN '' WHEN " + v + " = '' OR " + v +
                  " ~ '[\",\\r\\n]' THEN '\"' || replace(" + v + ", '\"', '\"\"') || '\"' ELSE " +
                  v + " END";
      }
      // The line break is attached to the rows, not the header. With no rows string_agg is null,
      // coalesce drops the whole part and the header stands alone.
      return param(header) + " || coalesce(E'\\n' || string_agg(concat_ws(',', " + fields +
             "), E'\\n'), '')";
    }
    // A single object is the aggregate's first element as PostgreSQL wrote it, so numbers keep
    // every digit.
    std::string body = media_.single ? "(json_agg(_s) -> 0)" : "json_agg(_s)";
    if (media_.stripNulls) body = "json_strip_nulls(" + body + ")";
    // json_agg over no rows is null, so an empty result has to be spelled out: null for a single
    // object, otherwise an empty array.
    return "coalesce(" + body + ", " + (media_.single ? "'null'" : "'[]'") + ")::text";
  }

  // Root read over `from` (a FROM clause item aliased `alias`); `prelude` defines CTEs it uses.
  std::string readSql(const Table& t, const std::string& from, const std::string& alias, bool count,
                      const std::string& prelude = "") {
    // The select list is built first because it supplies the EXISTS conditions added to WHERE
    // below. They then limit both the rows and the total.
    SelectSql select = selectList(t, alias, query_.select, "");
    std::string where = whereFor(t, alias, "");
    for (const auto& i : select.innerJoins) where += (where.empty() ? "" : " AND ") + i;
    used_.insert("");
    std::string whereSql = where.empty() ? "" : " WHERE " + where;
    std::string groupBy = select.groupBy();
    std::string order = orderFor(t, alias, query_.select, "");
    // Has to follow selectList, which records the embed paths; run earlier, it would refuse valid
    // filters on embeds.
    checkPathsUsed();
    // Order and paging are left out so that the total can ignore them: with 25 matching rows and a
    // limit of 10, the total is 25 and count(_s) is 10. Repeating this text is possible because
    // its placeholders may be used twice.
    std::string source = "SELECT " + select.list() + " FROM " + from + whereSql + groupBy;
    // Grouped rows are counted as the groups they make.
    std::string total = !count                 ? "NULL::bigint"
                        : !select.aggregates() ? "(SELECT count(*) FROM " + from + whereSql + ")"
                                               : "(SELECT count(*) FROM (" + source + ") AS _g)";
    return "WITH " + (prelude.empty() ? "" : prelude + ", ") + "pgrst_source AS (" + source +
           order + pageFor("") + ") SELECT " + total + ", count(_s), " + bodySql(select) +
           ", 0 FROM pgrst_source AS _s";
  }

  // Select list over the rows a mutation returned (pgrst_source aliased as the table).
  std::string returningSql(const Table& t, bool representation, bool withInserted) {
    if (!representation) {
      // A filter on an embed shapes only the answer, so without one it must still name an
      // embed of the select list, as for a read.
      used_.insert("");
      markSelected(query_.select, "");
      checkPathsUsed();
      return " SELECT NULL::bigint, count(*), '', 0 FROM pgrst_source";
    }
    // The rows are read from the CTE and not from the table, since in PostgreSQL the outer query
    // sees the snapshot from before the change. The alias _t0 lets the select list be built as for
    // a read.
    SelectSql select = selectList(t, "_t0", query_.select, "");
    used_.insert("");
    checkPathsUsed();
    // pgrst_inserted exists in the CTE of an insert alone, so withInserted must stay false for
    // updates and deletes. The sum over no rows is null, hence the coalesce.
    std::string inserted =
        withInserted ? "(SELECT coalesce(sum(pgrst_inserted::int), 0) FROM pgrst_source)" : "0";
    return " SELECT NULL::bigint, count(_s), " + bodySql(select) + ", " + inserted +
           " FROM (SELECT " + select.list() + " FROM pgrst_source AS _t0" + select.groupBy() +
           ") AS _s";
  }

  const Catalog& catalog_;
  const Query& query_;
  const MediaType& media_;

 private:
  PgParams params_;
  // Starts at 1 because _t0 is the name of the root table.
  int aliases_ = 1;
  // Dotted embed paths seen so far; the empty string stands for the root.
  std::set<std::string> used_;
};

RestError missingColumn(const Table& t, const std::string& name) {
  return RestError(
      st::bad_request, "PGRST204",
      "Could not find the '" + name + "' column of '" + t.name + "' in the schema cache");
}

// Decides which columns an insert writes. An explicit `columns` list wins and lifts the rule about
// equal keys; otherwise the first object's keys count. An empty array gives no columns.
std::vector<std::string> bodyColumns(const Table& t, const WriteRequest& req,
                                     const json::value& body) {
  std::vector<std::string> cols;
  if (req.query->columns) {
    cols = *req.query->columns;
  } else {
    const json::object* first =
        body.is_array() ? (body.as_array().empty() ? nullptr : body.as_array()[0].if_object())
                        : body.if_object();
    if (first) {
      for (const auto& kv : *first) cols.emplace_back(kv.key());
    }
    if (body.is_array()) {
      // Without `columns` every object must carry the same keys.
      for (const auto& e : body.as_array()) {
        const json::object* o = e.if_object();
        // Equal size plus containment proves equal key sets, since a JSON object here holds each
        // key once. Key order may differ, and an element that is not an object fails.
        bool same = o && o->size() == cols.size() &&
                    std::all_of(cols.begin(), cols.end(),
                                [&](const std::string& c) { return o->contains(c); });
        if (!same) throw RestError(st::bad_request, "PGRST102", "All object keys must match");
      }
    }
  }
  // Applies to both sources, so an unknown name in `columns` is refused as well as one in the
  // body.
  for (const auto& c : cols) {
    if (!t.column(c)) throw missingColumn(t, c);
  }
  return cols;
}

// Quotes and joins names, with an optional row alias: id and name with prefix _b. give _b."id",
// _b."name".
std::string commaList(const std::vector<std::string>& cols, const std::string& prefix = "") {
  std::string out;
  for (const auto& c : cols) out += (out.empty() ? "" : ", ") + prefix + quoteIdent(c);
  return out;
}

}  // namespace

Statement buildRead(const Catalog& catalog, const ReadRequest& req) {
  Builder b(catalog, *req.query, req.media);
  std::string sql = b.readSql(*req.table, b.table(*req.table) + " AS _t0", "_t0", req.count);
  return {std::move(sql), b.take()};
}

// The body is bound once as JSON text and unpacked into rows by PostgreSQL, which also converts
// the values to the column types.
Statement buildInsert(const Catalog& catalog, const WriteRequest& req, const JsonBody& body,
                      Resolution resolution) {
  const Table& t = *req.table;
  Builder b(catalog, *req.query, req.media);
  std::vector<std::string> cols = bodyColumns(t, req, body.value);
  // A lone object is wrapped in brackets, so one path serves both forms: {"a":1} becomes
  // [{"a":1}].
  std::string source = b.param(body.value.is_array() ? body.text : "[" + body.text + "]");
  std::string sql = "WITH pgrst_source AS (INSERT INTO " + b.table(t) + " AS _t0";
  if (cols.empty()) {
    // One row of defaults per element: `{}` inserts one, `[]` none.
    sql += " SELECT FROM json_array_elements(" + source + "::json)";
  } else {
    sql += " (" + commaList(cols) + ") SELECT ";
    // Distinguishes an absent key from an explicit null. This matters with `columns`, because
    // without it all objects must have equal keys.
    if (req.missingDefault) {
      std::string values;
      for (const auto& c : cols) {
        const Column& column = *t.column(c);
        // The ? operator tests for the key. For column a with default 0 and the body as $1, this
        // is CASE WHEN _e.value ? $2 THEN _b."a" ELSE 0 END: {"a":null} stores null and {} stores
        // 0. A column without a default falls back to NULL.
        values += (values.empty() ? "" : ", ") + std::string("CASE WHEN _e.value ? ") + b.param(c) +
                  " THEN _b." + quoteIdent(c) + " ELSE " + column.defaultExpr.value_or("NULL") +
                  " END";
      }
      sql += values + " FROM jsonb_array_elements(" + source +
             "::jsonb) WITH ORDINALITY AS _e(value, n), LATERAL jsonb_populate_record(NULL::" +
             b.table(t) + ", _e.value) AS _b ORDER BY _e.n";
    } else {
      // Here a key that an object lacks is inserted as null, whatever the column's default.
      sql += commaList(cols, "_b.") + " FROM json_populate_recordset(NULL::" + b.table(t) + ", " +
             source + "::json) AS _b";
    }
  }
  if (resolution != Resolution::None) {
    // An explicit conflict target replaces the primary key.
    std::vector<std::string> target = req.query->onConflict.value_or(t.primaryKey);
    for (const auto& c : target) {
      if (!t.column(c)) throw missingColumn(t, c);
    }
    // With neither a conflict target nor a primary key the statement stays a plain insert, and a
    // duplicate raises the database's own error.
    if (!target.empty()) {
      sql += " ON CONFLICT (" + commaList(target) + ")";
      // Without columns there is nothing to set, so merging also has to fall back to doing
      // nothing.
      if (resolution == Resolution::IgnoreDuplicates || cols.empty()) {
        sql += " DO NOTHING";
      } else {
        // Only columns being written are overwritten; the others keep their stored values.
        // PostgreSQL raises an error if two rows of the same body hit the same target row.
        std::string set;
        for (const auto& c : cols)
          set += (set.empty() ? "" : ", ") + quoteIdent(c) + " = EXCLUDED." + quoteIdent(c);
        sql += " DO UPDATE SET " + set;
      }
    }
  }
  // A newly inserted row has xmax 0, while one updated through the conflict clause does not, which
  // separates created rows from merged ones. Without a representation a constant per row is enough
  // for counting.
  sql +=
      req.representation ? " RETURNING _t0.*, (_t0.xmax = 0) AS pgrst_inserted)" : " RETURNING 1)";
  sql += b.returningSql(t, req.representation, true);
  return {std::move(sql), b.take()};
}

// Needs a JSON object as the body; its keys, checked against the table, decide which columns
// change.
Statement buildUpdate(const Catalog& catalog, const WriteRequest& req, const JsonBody& body) {
  const Table& t = *req.table;
  Builder b(catalog, *req.query, req.media);
  std::vector<std::string> cols;
  for (const auto& kv : body.value.as_object()) {
    if (!t.column(kv.key())) throw missingColumn(t, std::string(kv.key()));
    cols.emplace_back(kv.key());
  }
  std::string where = b.mutationWhere(t);
  // Only keys present in the body are set. json_populate_record fills the others with null, but
  // those never reach the SET list.
  std::string set;
  for (const auto& c : cols)
    set += (set.empty() ? "" : ", ") + quoteIdent(c) + " = _b." + quoteIdent(c);
  std::string source = b.param(body.text);
  // The source yields a single row, so every matched table row is updated from the same values.
  // RETURNING names _t0.* to keep the columns of _b out of the result.
  std::string sql = "WITH pgrst_source AS (UPDATE " + b.table(t) + " AS _t0 SET " + set +
                    " FROM (SELECT * FROM json_populate_record(NULL::" + b.table(t) + ", " +
                    source + "::json)) AS _b" + (where.empty() ? "" : " WHERE " + where) +
                    (req.representation ? " RETURNING _t0.*)" : " RETURNING 1)");
  sql += b.returningSql(t, req.representation, false);
  return {std::move(sql), b.take()};
}

// The deleted rows are returned through the CTE, so a representation shows them as they were.
Statement buildDelete(const Catalog& catalog, const WriteRequest& req) {
  const Table& t = *req.table;
  Builder b(catalog, *req.query, req.media);
  std::string where = b.mutationWhere(t);
  std::string sql = "WITH pgrst_source AS (DELETE FROM " + b.table(t) + " AS _t0" +
                    (where.empty() ? "" : " WHERE " + where) +
                    (req.representation ? " RETURNING _t0.*)" : " RETURNING 1)");
  sql += b.returningSql(t, req.representation, false);
  return {std::move(sql), b.take()};
}

// The order of the tests matters: void first, then results without a table or named columns. A set
// of plain values is therefore Scalar, and buildRpc tells it apart by returnsSet.
RpcShape rpcShape(const Function& f) {
  if (f.returnsVoid) return RpcShape::Void;
  if (!f.rowTable && f.rowColumns.empty()) return RpcShape::Scalar;
  return f.returnsSet ? RpcShape::Rows : RpcShape::SingleRow;
}

namespace {

// The argument has no name that a key could match, so it receives the entire body.
bool wholeBodyFunction(const Function& f) {
  return f.args.size() == 1 && f.args[0].name.empty() &&
         (f.args[0].type == "json" || f.args[0].type == "jsonb");
}

std::string signature(const std::vector<std::string>& keys) {
  std::string s;
  for (const auto& k : keys) s += (s.empty() ? "" : ", ") + k;
  return s;
}

}  // namespace

// Finds the overload that the supplied names fit: each key must be an argument, and each argument
// without a default must be supplied. No match gives 404, and an unresolved tie gives 300.
const Function& resolveFunction(const Catalog& catalog, const std::string& name,
                                const std::vector<std::string>& keys, bool wholeBodyAllowed) {
  std::vector<const Function*> matches;
  auto [begin, end] = catalog.functions.equal_range(name);
  for (auto it = begin; it != end; ++it) {
    const Function& f = it->second;
    // Such a function skips the name check and takes part only if the caller permits it.
    if (wholeBodyFunction(f)) {
      if (wholeBodyAllowed) matches.push_back(&f);
      continue;
    }
    bool fits = std::all_of(keys.begin(), keys.end(), [&](const std::string& k) {
      return std::any_of(f.args.begin(), f.args.end(),
                         [&](const Argument& a) { return a.name == k; });
    });
    // In PostgreSQL defaults belong to the trailing arguments, so the required ones come first:
    // three arguments with one default need the first two.
    size_t required = f.args.size() - static_cast<size_t>(std::max(0, f.defaults));
    for (size_t i = 0; fits && i < required; ++i) {
      fits = std::find(keys.begin(), keys.end(), f.args[i].name) != keys.end();
    }
    if (fits) matches.push_back(&f);
  }
  if (matches.size() > 1) {
    // An exact fit wins over a fit through defaults or a whole-body overload.
    std::vector<const Function*> exact;
    // With f(a) and f(a, b default 1), the key a fits both, but f(a) has exactly one argument and
    // wins.
    for (const Function* f : matches) {
      if (!wholeBodyFunction(*f) && f->args.size() == keys.size()) exact.push_back(f);
    }
    if (exact.size() == 1) return *exact[0];
    throw RestError(
        st::multiple_choices, "PGRST203",
        "Could not choose the best candidate function between: " + catalog.schema + "." + name,
        std::nullopt,
        "Try renaming the parameters or the function itself in the database so function "
        "overloading can be resolved");
  }
  if (matches.empty()) {
    std::vector<std::string> sorted = keys;
    // Sorting makes the message independent of the order in which the keys were sent.
    std::sort(sorted.begin(), sorted.end());
    std::string qualified = catalog.schema + "." + name;
    std::string message = sorted.empty() ? "Could not find the function " + qualified +
                                               " without parameters in the schema cache"
                                         : "Could not find the function " + qualified + "(" +
                                               signature(sorted) + ") in the schema cache";
    std::string details =
        "Searched for the function " + qualified +
        (sorted.empty() ? " without parameters" : " with parameters " + signature(sorted)) +
        " or with a single unnamed json/jsonb parameter, but no matches were found in the schema "
        "cache.";
    std::optional<std::string> hint;
    // A suggestion is made only when no function has this name at all. The first one whose name
    // contains the requested name, or is contained in it, is taken.
    if (begin == end) {
      for (const auto& [other, _] : catalog.functions) {
        if (other.find(name) != std::string::npos || name.find(other) != std::string::npos) {
          hint = "Perhaps you meant to call the function " + catalog.schema + "." + other;
          break;
        }
      }
    }
    throw RestError(st::not_found, "PGRST202", message, details, hint);
  }
  return *matches[0];
}

Statement buildRpc(const Catalog& catalog, const RpcCall& call) {
  const Function& f = *call.function;
  // A function returning one row answers an object, as for single().
  MediaType media = call.media;
  // Changes a local copy, which is declared before the Builder because the Builder keeps a
  // reference to it. CSV output is left as it is.
  if (rpcShape(f) == RpcShape::SingleRow && media.form == MediaType::Form::Json)
    media.single = true;
  Builder b(catalog, *call.query, media);
  std::string fn = quoteIdent(catalog.schema) + "." + quoteIdent(f.name);
  std::string from;
  std::string callSql;
  if (wholeBodyFunction(f)) {
    callSql = fn + "(" + b.param(call.args.text) + "::" + f.args[0].type + ")";
  } else {
    std::vector<const Argument*> given;
    const json::object* args = call.args.value.if_object();
    // Walks the declared arguments, not the body's keys. Those left out of the body are omitted
    // from the call, so their SQL defaults apply.
    for (const auto& a : f.args) {
      if (args && args->contains(a.name)) given.push_back(&a);
    }
    std::string named, record;
    // Builds the call and the record definition side by side. For a and b of type int, the call
    // gets "a" := _a."a", "b" := _a."b" and the record gets "a" int, "b" int.
    for (const Argument* a : given) {
      // VARIADIC passes the array as a whole instead of as separate values.
      bool variadic = f.variadic && a == &f.args.back();
      named += (named.empty() ? "" : ", ") + std::string(variadic ? "VARIADIC " : "") +
               quoteIdent(a->name) + " := _a." + quoteIdent(a->name);
      record += (record.empty() ? "" : ", ") + quoteIdent(a->name) + " " + a->type;
    }
    callSql = fn + "(" + named + ")";
    // Without arguments no FROM item is made and the body is not bound, since an unused parameter
    // would have no type to infer.
    if (!given.empty()) {
      from = "json_to_record(" + b.param(call.args.text) + "::json) AS _a(" + record + ")";
    }
  }
  switch (rpcShape(f)) {
    case RpcShape::Void:
      return {"SELECT NULL::bigint, 1, '', 0 FROM (SELECT " + callSql +
                  (from.empty() ? "" : " FROM " + from) + ") AS _v",
              b.take()};
    case RpcShape::Scalar:
      // The function goes into FROM, where the alias gives its value a fixed column name. LATERAL
      // lets the call read the arguments from _a.
      if (f.returnsSet) {
        std::string src =
            (from.empty() ? "" : from + ", LATERAL ") + callSql + " AS _t0(pgrst_scalar)";
        return {
            "SELECT NULL::bigint, count(*), coalesce(json_agg(_t0.pgrst_scalar), '[]')::text, 0 "
            "FROM " +
                src,
            b.take()};
      }
      // A null result makes to_json null, which coalesce writes as the JSON text null.
      return {"SELECT NULL::bigint, 1, coalesce(to_json(" + callSql + ")::text, 'null'), 0" +
                  (from.empty() ? "" : " FROM " + from),
              b.take()};
    case RpcShape::Rows:
    case RpcShape::SingleRow: {
      Table shape;
      const Table* t = f.rowTable ? catalog.table(*f.rowTable) : nullptr;
      // A result without a catalog table gets a temporary description made from the function's
      // columns, so readSql can check and select names as it does for a table.
      if (t == nullptr) {
        shape.name = f.name;
        shape.columns = f.rowColumns;
        t = &shape;
      }
      // Materialized, so counting the rows does not call the function a second time.
      std::string cte = "pgrst_call AS MATERIALIZED (SELECT _t0.* FROM " +
                        (from.empty() ? "" : from + ", LATERAL ") + callSql + " AS _t0)";
      // Filters, order and paging act on the rows the function returned. A braced list is
      // evaluated left to right, so readSql binds its parameters before take() moves them out.
      return {b.readSql(*t, "pgrst_call AS _t0", "_t0", call.count, cte), b.take()};
    }
  }
  return {};
}

}  // namespace rimbawan::rest
