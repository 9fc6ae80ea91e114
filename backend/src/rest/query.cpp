/*
 * Parses a request's query string into a Query: selected columns and embeds, filters, logic trees,
 * order, limits and function arguments. parseQuery splits and decodes the pairs and sends each
 * value to the parser for its key. Nested text is cut by splitTop and handled by recursion, for
 * selects between parseSelectAt and parseSelectItem, for conditions between parseTree and
 * parseTreeItem. The first QueryError ends the parse. Settings of embedded resources are stored
 * under their dotted path, with the empty path for the root. applyRangeHeader then narrows the
 * root offset and limit of a parsed Query.
 */
#include "rest/query.h"

#include <algorithm>
#include <set>

#include "url_decode.h"

namespace rimbawan::rest {

namespace {

const std::set<std::string, std::less<>> kOperators = {
    "eq",     "neq", "gt", "gte",        "lt",  "lte",   "like",  "ilike", "match",
    "imatch", "in",  "is", "isdistinct", "fts", "plfts", "phfts", "wfts",  "cs",
    "cd",     "ov",  "sl", "sr",         "nxr", "nxl",   "adj"};
// Operators that may carry `(any)` or `(all)`, as in `eq(any)`; the text search ones below take a
// non-empty configuration name in the same place.
const std::set<std::string, std::less<>> kQuantifiable = {
    "eq", "neq", "gt", "gte", "lt", "lte", "like", "ilike", "match", "imatch"};
const std::set<std::string, std::less<>> kTextSearch = {"fts", "plfts", "phfts", "wfts"};
const std::set<std::string, std::less<>> kAggregates = {"count", "sum", "avg", "min", "max"};
// Deeper nesting than any real request is refused before it can exhaust a stack.
constexpr int kMaxDepth = 32;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Splits at `sep` outside parentheses and double quotes. A quote opens only where a name or value
// starts; inside one (`Balok 4"`, an inch mark) it is a character of it. Nullopt when they do not
// balance.
std::optional<std::vector<std::string_view>> splitTop(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  int depth = 0;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (quoted) {
      // An escaped character is stepped over, so `\"` does not end the quoted part.
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
      continue;
    }
    if (c == '"') {
      if (i == 0 || std::string_view(",(.!:>").find(s[i - 1]) != std::string_view::npos)
        quoted = true;
    } else if (c == '(')
      ++depth;
    else if (c == ')') {
      // Checked at once: `)(` would end at depth 0 and pass the final test.
      if (--depth < 0) return std::nullopt;
    } else if (c == sep && depth == 0) {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  if (quoted || depth != 0) return std::nullopt;
  // The tail is added even when empty, so the result has at least one piece and `(*parts)[0]` is
  // valid for the callers.
  out.push_back(s.substr(start));
  return out;
}

// `"a\"b"` → `a"b`; anything not fully quoted is returned unchanged.
std::string unquote(std::string_view s) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::string(s);
  std::string out;
  // Runs between the two quotes. A backslash gives way to the character after it, but one right
  // before the closing quote has nothing to escape and is kept.
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == '\\' && i + 2 < s.size()) ++i;
    out.push_back(s[i]);
  }
  return out;
}

std::optional<Field> parseField(std::string_view s) {
  s = trim(s);
  Field f;
  // `data->a->>b` gives the name `data`, then the step `a`, then the step `b` with asText set by
  // the extra `>`. An empty name or key, as in `->a` or `data->`, is refused.
  size_t arrow = s.find("->");
  std::string_view name = s.substr(0, arrow);
  if (name.empty()) return std::nullopt;
  f.name = unquote(name);
  if (f.name.empty()) return std::nullopt;
  while (arrow != std::string_view::npos) {
    JsonStep step;
    size_t start = arrow + 2;
    if (start < s.size() && s[start] == '>') {
      step.asText = true;
      ++start;
    }
    arrow = s.find("->", start);
    std::string_view key = s.substr(start, arrow == std::string_view::npos ? arrow : arrow - start);
    if (key.empty()) return std::nullopt;
    step.key = unquote(key);
    f.path.push_back(std::move(step));
  }
  return f;
}

QueryError selectError(std::string_view text) {
  return {"failed to parse select parameter (" + std::string(text) + ")", "unexpected input"};
}

struct AggregateText {
  std::string_view column;  // empty for `count()`
  std::string_view function;
  std::optional<std::string_view> resultCast;
};

// `count()`, `col.sum()`, `col::numeric.avg()::int`: the column, the function and the cast of
// the result. Nullopt when the text is not an aggregate call.
std::optional<AggregateText> splitAggregate(std::string_view s) {
  // Cuts at the last `()` and then at the last dot before it: `col::numeric.avg()::int` gives the
  // column `col::numeric` with its own cast, the function `avg` and the result cast `int`.
  size_t call = s.rfind("()");
  if (call == std::string_view::npos) return std::nullopt;
  std::string_view after = s.substr(call + 2);
  // In `clients(count())` the last `()` is followed by `)`, so the text is left for the embed
  // branch of parseSelectItem.
  if (!after.empty() && after.substr(0, 2) != "::") return std::nullopt;
  std::string_view head = s.substr(0, call);
  size_t dot = head.rfind('.');
  std::string_view function = dot == std::string_view::npos ? head : head.substr(dot + 1);
  if (!kAggregates.count(function)) return std::nullopt;
  if (dot == std::string_view::npos && function != "count") return std::nullopt;
  AggregateText out{dot == std::string_view::npos ? "" : head.substr(0, dot), function, {}};
  if (!after.empty()) out.resultCast = trim(after.substr(2));
  return out;
}

// `col`, `col::type` or a JSON path with a cast, into the item.
bool parseColumn(std::string_view s, SelectItem& item) {
  size_t cast = s.find("::");
  if (cast != std::string_view::npos) {
    item.cast = std::string(trim(s.substr(cast + 2)));
    if (item.cast.empty()) return false;
    s = s.substr(0, cast);
  }
  auto field = parseField(s);
  if (!field) return false;
  item.field = std::move(*field);
  return true;
}

// Declared ahead because parseSelectItem calls it for an embed's children and it calls
// parseSelectItem back; the unnamed namespace is reopened below for the body.
std::variant<std::vector<SelectItem>, QueryError> parseSelectAt(std::string_view text, int depth);

std::variant<SelectItem, QueryError> parseSelectItem(std::string_view raw, int depth) {
  std::string_view s = trim(raw);
  if (s.empty()) return selectError(raw);
  SelectItem item;
  if (s.substr(0, 3) == "...") {
    item.spread = true;
    s.remove_prefix(3);
  }
  size_t paren = std::string_view::npos;
  // Looks for the first parenthesis outside quotes and takes the alias on the way. Each half of
  // `::` is recognised as a cast, so `total:amount::text` gives the alias `total` and leaves
  // `amount::text`.
  bool quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quoted = !quoted;
    if (quoted) continue;
    if (s[i] == '(') {
      paren = i;
      break;
    }
    if (s[i] == ':' && item.alias.empty()) {
      bool cast = (i + 1 < s.size() && s[i + 1] == ':') || (i > 0 && s[i - 1] == ':');
      if (!cast) {
        item.alias = unquote(trim(s.substr(0, i)));
        if (item.alias.empty()) return selectError(raw);
        s = s.substr(i + 1);
        // Wraps to 0 at the loop's `++i`, so the scan starts over on the shortened text and
        // `paren` is an index into it.
        i = static_cast<size_t>(-1);
      }
    }
  }
  // Tried before the embed branch, since `amount.sum()` also has a parenthesis and would be
  // refused there for its empty list.
  if (auto aggregate = splitAggregate(s); aggregate && !item.spread) {
    item.aggregate = std::string(aggregate->function);
    if (aggregate->resultCast) {
      item.aggregateCast = std::string(*aggregate->resultCast);
      if (item.aggregateCast.empty()) return selectError(raw);
    }
    if (aggregate->column.empty()) {
      // `count()` names no column, so `*` is stored in its place; a written `*`, as in `*.sum()`,
      // is refused below.
      item.field.name = "*";
      return item;
    }
    if (!parseColumn(aggregate->column, item) || item.field.name == "*") return selectError(raw);
    return item;
  }
  if (paren != std::string_view::npos) {
    if (s.back() != ')') return selectError(raw);
    std::string_view head = trim(s.substr(0, paren));
    std::string_view inner = s.substr(paren + 1, s.size() - paren - 2);
    // `clients!fk_a!inner` gives the target `clients`, the hint `fk_a` and an inner embed. `inner`
    // and `left` are reserved words here, and a second hint is refused.
    auto parts = splitTop(head, '!');
    if (!parts || (*parts)[0].empty()) return selectError(raw);
    item.embed = true;
    item.target = unquote((*parts)[0]);
    for (size_t i = 1; i < parts->size(); ++i) {
      std::string_view h = (*parts)[i];
      if (h == "inner")
        item.inner = true;
      else if (h == "left")
        item.inner = false;
      else if (!h.empty() && item.hint.empty())
        item.hint = unquote(h);
      else
        return selectError(raw);
    }
    if (trim(inner).empty()) return selectError(raw);
    // Checked before the recursive call, so nested embeds stop at kMaxDepth levels.
    if (depth >= kMaxDepth) return selectError(raw);
    auto children = parseSelectAt(inner, depth + 1);
    if (auto* e = std::get_if<QueryError>(&children)) return *e;
    item.children = std::move(std::get<std::vector<SelectItem>>(children));
    return item;
  }
  if (item.spread || !parseColumn(s, item)) return selectError(raw);
  return item;
}

std::variant<std::vector<std::string>, QueryError> parseInList(std::string_view v) {
  if (v.size() < 2 || v.front() != '(' || v.back() != ')') {
    return QueryError{"failed to parse filter (in." + std::string(v) + ")", "expected a list"};
  }
  std::vector<std::string> out;
  std::string_view inner = v.substr(1, v.size() - 2);
  // `in.()` is a valid empty list; splitTop would turn it into one empty string.
  if (inner.empty()) return out;
  auto parts = splitTop(inner, ',');
  if (!parts) return QueryError{"failed to parse filter (in." + std::string(v) + ")", "unbalanced"};
  // Commas inside quotes don't split: `(a,"b,c")` gives `a` and `b,c`. Spaces around an item are
  // kept as part of it.
  for (auto p : *parts) out.push_back(unquote(p));
  return out;
}

std::variant<Condition, QueryError> parseOpValue(const Field& field, std::string_view value,
                                                 bool inTree) {
  Filter f;
  f.field = field;
  std::string_view rest = value;
  auto fail = [&] {
    return QueryError{"failed to parse filter (" + std::string(value) + ")", "unknown operator"};
  };
  if (rest.substr(0, 4) == "not.") {
    f.negate = true;
    rest.remove_prefix(4);
  }
  // The first dot ends the operator, so the value may hold dots itself: `gte.1.5` compares with
  // `1.5`.
  size_t dot = rest.find('.');
  if (dot == std::string_view::npos) return fail();
  std::string_view op = rest.substr(0, dot);
  std::string_view v = rest.substr(dot + 1);
  size_t paren = op.find('(');
  if (paren != std::string_view::npos) {
    if (op.back() != ')') return fail();
    // `eq(any)` is cut into the modifier `any` and the operator `eq`; a modifier that doesn't suit
    // the operator, as in `eq(x)` or `is(any)`, fails.
    f.modifier = std::string(op.substr(paren + 1, op.size() - paren - 2));
    op = op.substr(0, paren);
    bool quantified = kQuantifiable.count(op) && (f.modifier == "any" || f.modifier == "all");
    bool config = kTextSearch.count(op) && !f.modifier.empty();
    if (!quantified && !config) return fail();
  }
  if (!kOperators.count(op)) return fail();
  f.op = std::string(op);
  if (f.op == "in") {
    auto list = parseInList(v);
    if (auto* e = std::get_if<QueryError>(&list)) return *e;
    f.list = std::move(std::get<std::vector<std::string>>(list));
  } else if (f.op == "is") {
    std::string lower(v);
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    if (lower != "null" && lower != "not_null" && lower != "true" && lower != "false" &&
        lower != "unknown") {
      return fail();
    }
    f.value = lower;
  } else {
    // Inside a logic tree quotes protect commas and parentheses and are removed here; in a plain
    // parameter nothing needs protecting, so quotes belong to the value.
    f.value = inTree ? unquote(v) : std::string(v);
  }
  return Condition{std::move(f)};
}

std::variant<Condition, QueryError> parseTree(std::string_view text, bool isAnd, bool negate,
                                              int depth);

std::variant<Condition, QueryError> parseTreeItem(std::string_view item, int depth) {
  std::string_view s = trim(item);
  bool negate = false;
  std::string_view body = s;
  if (body.substr(0, 4) == "not.") {
    negate = true;
    body.remove_prefix(4);
  }
  for (std::string_view kw : {std::string_view("and("), std::string_view("or(")}) {
    if (body.substr(0, kw.size()) == kw) {
      // Keeps the opening parenthesis, which parseTree expects: `and(a.eq.1,b.eq.2)` is passed on
      // as `(a.eq.1,b.eq.2)`.
      return parseTree(body.substr(kw.size() - 1), kw == "and(", negate, depth + 1);
    }
  }
  // Works on `s`, not `body`: a leading `not.` is for groups, while a single filter puts it after
  // the column, as in `a.not.eq.1`.
  size_t dot = s.find('.');
  auto field = dot == std::string_view::npos ? std::nullopt : parseField(s.substr(0, dot));
  if (!field) return QueryError{"failed to parse logic tree (" + std::string(item) + ")", ""};
  return parseOpValue(*field, s.substr(dot + 1), true);
}

std::variant<Condition, QueryError> parseTree(std::string_view text, bool isAnd, bool negate,
                                              int depth) {
  auto fail = [&] {
    return QueryError{"failed to parse logic tree (" + std::string(text) + ")",
                      "expected a parenthesised list"};
  };
  if (depth > kMaxDepth || text.size() < 2 || text.front() != '(' || text.back() != ')')
    return fail();
  auto parts = splitTop(text.substr(1, text.size() - 2), ',');
  if (!parts) return fail();
  LogicTree tree;
  tree.isAnd = isAnd;
  tree.negate = negate;
  for (auto p : *parts) {
    // Refuses `(a.eq.1,)` and also `()`, whose inside splits into one empty piece.
    if (trim(p).empty()) return fail();
    auto c = parseTreeItem(p, depth);
    if (auto* e = std::get_if<QueryError>(&c)) return *e;
    tree.children.push_back(std::move(std::get<Condition>(c)));
  }
  return Condition{std::move(tree)};
}

std::variant<std::vector<OrderTerm>, QueryError> parseOrder(std::string_view text) {
  std::vector<OrderTerm> out;
  auto fail = [&] { return QueryError{"failed to parse order (" + std::string(text) + ")", ""}; };
  auto parts = splitTop(text, ',');
  if (!parts) return fail();
  // Each term has up to three pieces, the column and two modifiers: `clients(name).desc.nullslast`
  // gives the embed `clients`, the field `name`, desc true and nullsFirst false.
  for (auto p : *parts) {
    auto pieces = splitTop(trim(p), '.');
    if (!pieces || pieces->empty() || pieces->size() > 3) return fail();
    // `col` or `embed(col)`: a column of an embedded to-one resource.
    std::string_view column = (*pieces)[0];
    OrderTerm term;
    if (size_t paren = column.find('('); paren != std::string_view::npos) {
      if (paren == 0 || column.back() != ')') return fail();
      term.embed = unquote(trim(column.substr(0, paren)));
      column = column.substr(paren + 1, column.size() - paren - 2);
    }
    auto field = parseField(column);
    // A parenthesis left at this point means deeper nesting, such as `a(b(c))`, which is refused.
    if (!field || column.find_first_of("()") != std::string_view::npos) return fail();
    term.field = std::move(*field);
    for (size_t i = 1; i < pieces->size(); ++i) {
      std::string_view m = (*pieces)[i];
      if (m == "asc")
        term.desc = false;
      else if (m == "desc")
        term.desc = true;
      else if (m == "nullsfirst")
        term.nullsFirst = true;
      else if (m == "nullslast")
        term.nullsFirst = false;
      else
        return fail();
    }
    out.push_back(std::move(term));
  }
  return out;
}

std::optional<long long> parseCount(std::string_view s) {
  // At most 18 digits keep the value below 10^18, so neither the loop here nor the sums
  // applyRangeHeader makes from such values can overflow.
  if (s.empty() || s.size() > 18) return std::nullopt;
  long long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::vector<std::string> nameList(std::string_view s) {
  std::vector<std::string> out;
  if (auto parts = splitTop(s, ',')) {
    for (auto p : *parts) {
      std::string name = unquote(trim(p));
      if (!name.empty()) out.push_back(std::move(name));
    }
  }
  return out;
}

// "a.b.order" → {"a.b", "order"}; a key without a dot has the root path.
std::pair<std::string, std::string> splitPath(const std::string& key, std::string_view suffix) {
  // Valid only after endsWithSegment has accepted the key and suffix; otherwise the length below
  // could wrap. For `a.b.order` it is 9 - 5 - 1 = 3, leaving `a.b`.
  if (key == suffix) return {"", key};
  return {key.substr(0, key.size() - suffix.size() - 1), std::string(suffix)};
}

bool endsWithSegment(const std::string& key, std::string_view suffix) {
  if (key == suffix) return true;
  // The length test comes first to keep the subtractions from wrapping, and the dot test keeps a
  // column like `reorder` from being read as `order`.
  return key.size() > suffix.size() + 1 &&
         key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0 &&
         key[key.size() - suffix.size() - 1] == '.';
}

}  // namespace

std::variant<std::vector<SelectItem>, QueryError> parseSelect(std::string_view text) {
  return parseSelectAt(text, 0);
}

namespace {

std::variant<std::vector<SelectItem>, QueryError> parseSelectAt(std::string_view text, int depth) {
  auto parts = splitTop(text, ',');
  if (!parts) return selectError(text);
  std::vector<SelectItem> items;
  for (auto p : *parts) {
    auto item = parseSelectItem(p, depth);
    if (auto* e = std::get_if<QueryError>(&item)) return *e;
    items.push_back(std::move(std::get<SelectItem>(item)));
  }
  return items;
}

}  // namespace

std::variant<Condition, QueryError> parseFilterValue(const Field& field, std::string_view value) {
  return parseOpValue(field, value, false);
}

ParseResult parseQuery(std::string_view query, const std::vector<std::string>& argumentNames) {
  Query q;
  // Selects everything until a `select` parameter replaces the whole list.
  q.select.emplace_back().field.name = "*";
  size_t start = 0;
  while (start < query.size()) {
    size_t amp = query.find('&', start);
    std::string_view pair =
        query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    start = amp == std::string_view::npos ? query.size() : amp + 1;
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    std::string key, value;
    // Decoding follows the split at `&` and `=`, so encoded ones stay part of the key or value.
    if (!percentDecode(pair.substr(0, eq), key, true) ||
        !percentDecode(eq == std::string_view::npos ? "" : pair.substr(eq + 1), value, true)) {
      return QueryError{"failed to decode query string", std::string(pair)};
    }
    if (key == "select") {
      auto items = parseSelect(value);
      if (auto* e = std::get_if<QueryError>(&items)) return *e;
      q.select = std::move(std::get<std::vector<SelectItem>>(items));
    } else if (key == "on_conflict") {
      q.onConflict = nameList(value);
    } else if (key == "columns") {
      q.columns = nameList(value);
    } else if (std::find(argumentNames.begin(), argumentNames.end(), key) != argumentNames.end()) {
      // Argument names are tested before order, limit, offset, logic trees and filters, so a
      // function argument called `limit` receives its value here and doesn't limit the rows.
      q.rpcArgs[key] = value;
    } else if (endsWithSegment(key, "order")) {
      auto terms = parseOrder(value);
      if (auto* e = std::get_if<QueryError>(&terms)) return *e;
      auto& list = q.order[splitPath(key, "order").first];
      auto& parsed = std::get<std::vector<OrderTerm>>(terms);
      // Repeated order parameters for one path add up in the order given, whereas a repeated limit
      // or offset replaces the earlier one.
      list.insert(list.end(), parsed.begin(), parsed.end());
    } else if (endsWithSegment(key, "limit") || endsWithSegment(key, "offset")) {
      bool isLimit = endsWithSegment(key, "limit");
      auto n = parseCount(value);
      // A well-formed negative limit like `-5` gets the range error; other bad values, and a
      // negative offset, get the parse error below.
      if (isLimit && !n && value.size() > 1 && value[0] == '-' && parseCount(value.substr(1))) {
        return QueryError{"Requested range not satisfiable",
                          "Limit should be greater than or equal to zero.", "PGRST103"};
      }
      if (!n) {
        return QueryError{"\"failed to parse " + std::string(isLimit ? "limit" : "offset") +
                              " parameter (" + value + ")\"",
                          "expected a non-negative integer"};
      }
      auto [path, _] = splitPath(key, isLimit ? "limit" : "offset");
      (isLimit ? q.limit : q.offset)[path] = *n;
    } else if (endsWithSegment(key, "not.or") || endsWithSegment(key, "not.and") ||
               endsWithSegment(key, "or") || endsWithSegment(key, "and")) {
      bool negate = endsWithSegment(key, "not.or") || endsWithSegment(key, "not.and");
      bool isAnd = endsWithSegment(key, "and");
      // Strips the longer suffix when negated: `x.not.or` leaves the path `x`, not `x.not`.
      auto [path, _] =
          splitPath(key, negate ? (isAnd ? "not.and" : "not.or") : (isAnd ? "and" : "or"));
      auto tree = parseTree(value, isAnd, negate, 0);
      if (auto* e = std::get_if<QueryError>(&tree)) return *e;
      q.conditions[path].push_back(std::move(std::get<Condition>(tree)));
    } else {
      // Dots after an arrow belong to a JSON key, so the last dot before it ends the path:
      // `clients.data->>a.b` gives the path `clients` and the field `data->>a.b`.
      size_t arrow = key.find("->");
      size_t dot = key.rfind('.', arrow == std::string::npos ? std::string::npos : arrow);
      std::string path = dot == std::string::npos ? "" : key.substr(0, dot);
      auto field = parseField(dot == std::string::npos ? key : key.substr(dot + 1));
      if (!field) return QueryError{"failed to parse filter key (" + key + ")", ""};
      auto cond = parseFilterValue(*field, value);
      if (auto* e = std::get_if<QueryError>(&cond)) return *e;
      q.conditions[path].push_back(std::move(std::get<Condition>(cond)));
    }
  }
  return q;
}

std::optional<QueryError> applyRangeHeader(Query& query, std::string_view header) {
  header = trim(header);
  size_t dash = header.find('-');
  // A header that can't be read as `first-last` or `first-` is ignored: nullopt here means no
  // error.
  if (dash == std::string_view::npos) return std::nullopt;
  auto first = parseCount(header.substr(0, dash));
  std::string_view lastText = header.substr(dash + 1);
  auto last = lastText.empty() ? std::nullopt : parseCount(lastText);
  if (!first || (!lastText.empty() && !last)) return std::nullopt;
  QueryError unsatisfiable{"Requested range not satisfiable", "", "PGRST103"};
  if (last && *last < *first) {
    unsatisfiable.details =
        "The lower boundary must be lower than or equal to the upper boundary in the Range header.";
    return unsatisfiable;
  }
  auto limit = query.limit.find("");
  // `limit=0` asks for no rows and no range can overlap that, so the header is left aside instead
  // of causing an error.
  if (limit != query.limit.end() && limit->second == 0) return std::nullopt;
  // The page is the overlap of the query string's offset/limit and the header's items.
  long long low = query.offset.count("") ? query.offset.at("") : 0;
  std::optional<long long> high = last;
  if (limit != query.limit.end()) {
    // Both ends are inclusive. With `offset=5&limit=10` the query covers 5 to 14; a header of
    // `10-30` narrows that to 10 to 14, written back as offset 10 and limit 5.
    long long queryHigh = low + limit->second - 1;
    high = high ? std::min(*high, queryHigh) : queryHigh;
  }
  low = std::max(low, *first);
  if (high && *high < low) {
    unsatisfiable.details = "The Range header and the limit and offset leave no rows to return.";
    return unsatisfiable;
  }
  if (low > 0) query.offset[""] = low;
  if (high) query.limit[""] = *high - low + 1;
  return std::nullopt;
}

}  // namespace rimbawan::rest
