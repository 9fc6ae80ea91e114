/*
 * Feeds raw query strings to parseQuery, and Range headers to applyRangeHeader, then checks the
 * resulting Query tree or the QueryError code. Tests of good input go through parsed, which
 * reports a parse failure and hands back an empty Query, and then read the maps keyed by embed
 * path, where "" is the root. Tests of bad input call parseQuery directly and look at which
 * variant came back. Table-driven cases stream their source string into the failure message, so a
 * failing row can be told from its neighbours.
 */
#include "rest/query.h"

#include <gtest/gtest.h>

#include <optional>

namespace rimbawan::rest {
namespace {

// ADD_FAILURE does not stop the test, so a rejected string yields an empty Query and the caller
// runs on. Tests that index a vector with [] therefore assert its size first; at() on a missing
// key throws, which also fails the test.
Query parsed(std::string_view q, const std::vector<std::string>& args = {}) {
  auto r = parseQuery(q, args);
  if (auto* e = std::get_if<QueryError>(&r)) ADD_FAILURE() << q << ": " << e->message;
  return std::get_if<Query>(&r) ? std::get<Query>(r) : Query{};
}

// Takes the first condition under the path without checking that it is the sole one. The reference
// points into q, so q must be a named object that outlives it. A missing path, or a logic tree in
// place of a filter, throws.
const Filter& onlyFilter(const Query& q, const std::string& path = "") {
  return std::get<Filter>(q.conditions.at(path).at(0));
}

TEST(QueryParser, FormDecodingAndQuotedInList) {
  // What URLSearchParams makes of in("nama", ['Kota, "Koma"', 'a b']).
  Query q = parsed("nama=in.%28%22Kota%2C+%5C%22Koma%5C%22%22%2Ca+b%29");
  // After decoding, the value is in.("Kota, \"Koma\"",a b): the plus signs have become spaces, the
  // comma inside the quotes does not split, and the escaped quotes stay in the element.
  const Filter& f = onlyFilter(q);
  EXPECT_EQ(f.op, "in");
  EXPECT_EQ(f.list, (std::vector<std::string>{"Kota, \"Koma\"", "a b"}));
}

TEST(QueryParser, FilterForms) {
  struct Case {
    const char* query;
    const char* op;
    const char* modifier;
    bool negate;
    const char* value;
  };
  // The first dot after the operator ends it, so eq.with.dots keeps "with.dots" as its value. The
  // value of `is` is lowercased, like patterns keep their stars, and an empty value after eq. is
  // valid.
  for (const Case& c :
       {Case{"a=eq.1", "eq", "", false, "1"}, Case{"a=not.like.*x*", "like", "", true, "*x*"},
        Case{"a=like(any).{x*,y*}", "like", "any", false, "{x*,y*}"},
        Case{"a=fts(simple).kata", "fts", "simple", false, "kata"},
        Case{"a=is.NULL", "is", "", false, "null"},
        Case{"a=eq.with.dots", "eq", "", false, "with.dots"}, Case{"a=eq.", "eq", "", false, ""}}) {
    Query q = parsed(c.query);
    const Filter& f = onlyFilter(q);
    EXPECT_EQ(f.op, c.op) << c.query;
    EXPECT_EQ(f.modifier, c.modifier) << c.query;
    EXPECT_EQ(f.negate, c.negate) << c.query;
    EXPECT_EQ(f.value, c.value) << c.query;
  }
}

TEST(QueryParser, LogicTreesNestAndUnquote) {
  Query q = parsed("or=(a.eq.1,not.and(b.gt.2,c.eq.%22x%2Cy%22))");
  // A top-level or= is stored as one condition of the root, holding its members as children, not
  // as several root conditions.
  const auto& tree = std::get<LogicTree>(q.conditions.at("").at(0));
  EXPECT_FALSE(tree.isAnd);
  ASSERT_EQ(tree.children.size(), 2u);
  const auto& inner = std::get<LogicTree>(tree.children[1]);
  EXPECT_TRUE(inner.isAnd);
  EXPECT_TRUE(inner.negate);
  // The quotes keep the comma of "x,y" from ending the member and are themselves removed.
  EXPECT_EQ(std::get<Filter>(inner.children[1]).value, "x,y");
}

TEST(QueryParser, SelectTree) {
  Query q = parsed(
      "select=id,kota:nama,n:populasi::text,data->a->>b,penulis:profil!fk_x!inner(id,nama),..."
      "negara(kode)");
  // Six items, because commas inside the parentheses of an embed belong to its children. The
  // assertion also guards the indexing below.
  ASSERT_EQ(q.select.size(), 6u);
  EXPECT_EQ(q.select[1].alias, "kota");
  EXPECT_EQ(q.select[2].cast, "text");
  EXPECT_EQ(q.select[3].field.path.size(), 2u);
  EXPECT_TRUE(q.select[3].field.path[1].asText);
  const SelectItem& embed = q.select[4];
  EXPECT_TRUE(embed.embed);
  EXPECT_EQ(embed.alias, "penulis");
  EXPECT_EQ(embed.target, "profil");
  // Of the two ! parts, `inner` sets the flag and the other one becomes the hint.
  EXPECT_EQ(embed.hint, "fk_x");
  EXPECT_TRUE(embed.inner);
  EXPECT_EQ(embed.children.size(), 2u);
  EXPECT_TRUE(q.select[5].spread);
}

TEST(QueryParser, Aggregates) {
  struct Case {
    const char* item;
    const char* aggregate;
    const char* column;
    const char* alias;
    const char* cast;
    const char* resultCast;
  };
  // The position of a cast decides its field: data->>kode::int.max() casts the input and fills
  // cast, while populasi.avg()::int casts the result and fills aggregateCast. A bare count() gets
  // "*" as its column.
  for (const Case& c : {Case{"count()", "count", "*", "", "", ""},
                        Case{"n:count()::text", "count", "*", "n", "", "text"},
                        Case{"populasi.sum()", "sum", "populasi", "", "", ""},
                        Case{"rata:populasi.avg()::int", "avg", "populasi", "rata", "", "int"},
                        Case{"data->>kode::int.max()", "max", "data", "", "int", ""},
                        Case{"id.count()", "count", "id", "", "", ""}}) {
    Query q = parsed(std::string("select=") + c.item);
    ASSERT_EQ(q.select.size(), 1u) << c.item;
    const SelectItem& item = q.select[0];
    EXPECT_FALSE(item.embed) << c.item;
    EXPECT_EQ(item.aggregate, c.aggregate) << c.item;
    EXPECT_EQ(item.field.name, c.column) << c.item;
    EXPECT_EQ(item.alias, c.alias) << c.item;
    EXPECT_EQ(item.cast, c.cast) << c.item;
    EXPECT_EQ(item.aggregateCast, c.resultCast) << c.item;
  }
  // Inside an embed, and names that only look like calls.
  Query q = parsed("select=uji_kota(count()),sum(id),total");
  // sum(id) has an argument and no column before a dot, so it is an embed named sum; total has no
  // parentheses and stays a plain column.
  EXPECT_EQ(q.select[0].children.at(0).aggregate, "count");
  EXPECT_TRUE(q.select[1].embed);
  EXPECT_EQ(q.select[2].aggregate, "");
  // Rejected in turn: a cast without a type, sum without a column, a spread aggregate, and sum
  // over "*".
  for (const char* bad :
       {"select=a.sum()::", "select=sum()", "select=...a.sum()", "select=*.sum()"}) {
    EXPECT_TRUE(std::holds_alternative<QueryError>(parseQuery(bad))) << bad;
  }
}

TEST(QueryParser, OrderByAnEmbeddedColumn) {
  Query q = parsed("order=negara(data->>nama).desc,id");
  ASSERT_EQ(q.order.at("").size(), 2u);
  const OrderTerm& term = q.order.at("")[0];
  EXPECT_EQ(term.embed, "negara");
  EXPECT_EQ(term.field.name, "data");
  EXPECT_TRUE(term.desc);
  EXPECT_EQ(q.order.at("")[1].embed, "");
  // An empty embed name, an unclosed parenthesis and a second level of nesting are all refused.
  for (const char* bad : {"order=(a)", "order=a(b", "order=a(b(c))"}) {
    EXPECT_TRUE(std::holds_alternative<QueryError>(parseQuery(bad))) << bad;
  }
}

TEST(RangeHeader, NarrowsTheRootPage) {
  struct Case {
    const char* query;
    const char* header;
    std::optional<long long> offset, limit;
    const char* error;  // code, or "" when the range applies
  };
  // Header bounds are inclusive, so 0-9 gives limit 10. With offset=1&limit=3 the query covers
  // rows 1 to 3; 2-9 cuts that to rows 2 and 3, hence offset 2 and limit 2. Rows 10 and 11 do not
  // meet 0-3, hence the error.
  for (const Case& c : {
           Case{"", "0-9", std::nullopt, 10, ""},
           Case{"", "10-", 10, std::nullopt, ""},
           Case{"offset=1&limit=3", "2-9", 2, 2, ""},
           Case{"limit=5", "3-", 3, 2, ""},
           Case{"limit=0", "3-9", std::nullopt, 0, ""},
           Case{"", "bytes=0-1", std::nullopt, std::nullopt, ""},
           Case{"", "1-x", std::nullopt, std::nullopt, ""},
           Case{"", "5-2", std::nullopt, std::nullopt, "PGRST103"},
           Case{"offset=10&limit=2", "0-3", 10, 2, "PGRST103"},
       }) {
    Query q = parsed(c.query);
    auto error = applyRangeHeader(q, c.header);
    EXPECT_EQ(error ? error->code : "", c.error) << c.query << " / " << c.header;
    // For rows that expect an error, the offset and limit columns are not compared.
    if (error) continue;
    auto value = [](const std::map<std::string, long long>& m) {
      return m.count("") ? std::optional<long long>(m.at("")) : std::nullopt;
    };
    EXPECT_EQ(value(q.offset), c.offset) << c.query << " / " << c.header;
    EXPECT_EQ(value(q.limit), c.limit) << c.query << " / " << c.header;
  }
}

TEST(QueryParser, NegativeLimitIsAnUnsatisfiableRange) {
  auto r = parseQuery("limit=-1");
  ASSERT_TRUE(std::holds_alternative<QueryError>(r));
  // A negative limit counts as a range error, while a negative offset keeps the default parse
  // error code.
  EXPECT_EQ(std::get<QueryError>(r).code, "PGRST103");
  EXPECT_EQ(std::get<QueryError>(parseQuery("offset=-1")).code, "PGRST100");
}

TEST(QueryParser, EmbedPathsForFiltersOrderAndPaging) {
  Query q = parsed(
      "a.b.nama=eq.x&a.order=nama.desc.nullsfirst&a.limit=5&a.offset=2&a.or=(id.eq.1)&data->>k=eq."
      "v");
  // The last dotted part of the key is the column or reserved word and what precedes it is the
  // embed path: a.b.nama is column nama under "a.b". Without a dot, data->>k belongs to the root.
  EXPECT_EQ(onlyFilter(q, "a.b").field.name, "nama");
  EXPECT_TRUE(q.order.at("a")[0].desc);
  EXPECT_EQ(q.order.at("a")[0].nullsFirst, true);
  EXPECT_EQ(q.limit.at("a"), 5);
  EXPECT_EQ(q.offset.at("a"), 2);
  EXPECT_EQ(q.conditions.at("a").size(), 1u);
  EXPECT_EQ(onlyFilter(q).field.path.at(0).key, "k");
}

TEST(QueryParser, ReservedParametersAndFunctionArguments) {
  Query q =
      parsed("on_conflict=perusahaan_id,id&columns=%22a%22,%22b%22&p_tag=%7Bx,y%7D", {"p_tag"});
  EXPECT_EQ(*q.onConflict, (std::vector<std::string>{"perusahaan_id", "id"}));
  EXPECT_EQ(*q.columns, (std::vector<std::string>{"a", "b"}));
  // Listing p_tag as an argument name keeps its text whole; it is not read as operator and value,
  // which the empty conditions below confirm.
  EXPECT_EQ(q.rpcArgs.at("p_tag"), "{x,y}");
  EXPECT_TRUE(q.conditions.empty());
}

TEST(QueryParser, MalformedInputIsAnError) {
  for (const char* bad :
       {"a=eq1", "a=nope.1", "a=is.maybe", "a=in.1,2", "a=in.(1,\"2)", "or=a.eq.1", "or=(a.eq.1,)",
        "select=a(", "select=a(b))", "select=,", "order=a.sideways", "limit=-1", "limit=ten",
        "a=eq.%zz", "a=like(some).x", "select=...a"}) {
    EXPECT_TRUE(std::holds_alternative<QueryError>(parseQuery(bad))) << bad;
  }
}

TEST(QueryParser, NestingDepthIsBounded) {
  std::string tree = "or=", select = "select=";
  // Both strings are well formed at 2000 levels, so depth is the reason left for refusing them.
  for (int i = 0; i < 2000; ++i) {
    tree += "and(";
    select += "a(";
  }
  tree += "x.eq.1";
  select += "b";
  for (int i = 0; i < 2000; ++i) {
    tree += ")";
    select += ")";
  }
  // Drops the leading "or=" and wraps the rest in the parentheses that a logic parameter needs.
  tree = "or=(" + tree.substr(3) + ")";
  EXPECT_TRUE(std::holds_alternative<QueryError>(parseQuery(tree)));
  EXPECT_TRUE(std::holds_alternative<QueryError>(parseQuery(select)));
  EXPECT_TRUE(std::holds_alternative<Query>(parseQuery("or=(and(or(a.eq.1,b.eq.2),c.eq.3))")));
}

}  // namespace
}  // namespace rimbawan::rest
