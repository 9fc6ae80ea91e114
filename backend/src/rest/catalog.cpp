/*
 * Loads a picture of one PostgreSQL schema into memory and answers lookups from it. Loading runs
 * five queries in turn, for relations, foreign keys, functions, role settings and time zone names,
 * and returns the result as a shared read-only object. Nested lists such as columns and arguments
 * arrive as JSON text within a row and are parsed here. The positions in each query's select list
 * and JSON arrays must therefore match the indexes used in the loop after it.
 */
#include "rest/catalog.h"

#include <algorithm>
#include <boost/json.hpp>

namespace rimbawan::rest {

namespace json = boost::json;

namespace {

// Expects a JSON array and throws on anything else. An element that is not a string becomes an
// empty entry, which keeps the positions of the others.
std::vector<std::string> textArray(std::string_view jsonText) {
  std::vector<std::string> out;
  json::value v = json::parse(jsonText);
  for (const auto& e : v.as_array()) out.emplace_back(e.is_string() ? e.as_string().c_str() : "");
  return out;
}

// Levenshtein distance in bytes, keeping only two rows: prev[j] is the cost of turning the first
// i-1 bytes of `a` into the first j of `b`. "user" to "users" costs 1, "anak" to "anka" costs 2.
size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    cur[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] != b[j - 1])});
    }
    std::swap(prev, cur);
  }
  // After the last swap the finished row is in prev; for an empty `a` it is still the starting
  // row, which gives the length of `b`.
  return prev[b.size()];
}

}  // namespace

// Exact, case-sensitive match. The pointer refers into `columns` and is valid only while the table
// lives and that vector is unchanged.
const Column* Table::column(std::string_view n) const {
  for (const auto& c : columns) {
    if (c.name == n) return &c;
  }
  return nullptr;
}

// Points into the catalog, so the caller must keep the catalog alive while using the result.
const Table* Catalog::table(const std::string& name) const {
  auto it = tables.find(name);
  return it == tables.end() ? nullptr : &it->second;
}

std::optional<std::string> Catalog::similarTable(const std::string& name) const {
  std::optional<std::string> best;
  // An exclusive bound that grows with the name: 6 letters give max(2, 2) + 1 = 3, so up to 2
  // edits match, and 12 letters give 5, so up to 4 do. On a tie the first table met wins, as the
  // comparison below is strict.
  size_t bestDistance = std::max<size_t>(2, name.size() / 3) + 1;
  for (const auto& [n, _] : tables) {
    size_t d = editDistance(name, n);
    if (d < bestDistance) {
      bestDistance = d;
      best = n;
    }
  }
  return best;
}

std::shared_ptr<const Catalog> Catalog::load(PgConnection& db, const std::string& schema) {
  auto c = std::make_shared<Catalog>();
  c->schema = schema;
  // Covers tables, views, materialized views, partitioned tables and foreign tables. json_agg over
  // no rows is null, so coalesce supplies the empty array that the parsing needs. Primary key
  // columns follow the order of the key, not of the table: a key on (b, a) gives b first.
  auto rels = db.exec(
      "select c.relname, c.relkind,"
      " coalesce((select json_agg(json_build_array(a.attname, format_type(a.atttypid, a.atttypmod),"
      "   a.atthasdef or a.attidentity <> '' or a.attgenerated <> '',"
      "   case when a.attgenerated = '' then pg_get_expr(d.adbin, d.adrelid) end) order by "
      "a.attnum)"
      "   from pg_attribute a left join pg_attrdef d on d.adrelid = a.attrelid and d.adnum = "
      "a.attnum"
      "   where a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped),"
      "   '[]')::text,"
      " coalesce((select json_agg(a.attname order by array_position(i.indkey::int2[], a.attnum))"
      "   from pg_index i join pg_attribute a on a.attrelid = c.oid and a.attnum = any(i.indkey)"
      "   where i.indrelid = c.oid and i.indisprimary), '[]')::text"
      " from pg_class c join pg_namespace n on n.oid = c.relnamespace"
      " where n.nspname = $1 and c.relkind in ('r','v','m','p','f')",
      {schema});
  for (int i = 0; i < rels.rows(); ++i) {
    Table t;
    t.name = std::string(rels.get(i, 0));
    // Plain tables, partitioned tables and views count as insertable; materialized views and
    // foreign tables do not.
    t.insertable = rels.get(i, 1) == "r" || rels.get(i, 1) == "p" || rels.get(i, 1) == "v";
    json::value cols = json::parse(rels.get(i, 2));
    for (const auto& col : cols.as_array()) {
      const auto& a = col.as_array();
      Column column{std::string(a[0].as_string()), std::string(a[1].as_string()), a[2].as_bool(),
                    std::nullopt};
      // Identity and generated columns have the default flag set but carry a null expression, so
      // defaultExpr stays empty for them.
      if (a[3].is_string()) column.defaultExpr = std::string(a[3].as_string());
      t.columns.push_back(std::move(column));
    }
    t.primaryKey = textArray(rels.get(i, 3));
    // Relation names are unique within a schema, so no entry is lost to a clash.
    c->tables.emplace(t.name, std::move(t));
  }
  // Both ends must lie in the schema; a key to a table elsewhere is left out. Each column list is
  // ordered by position in the constraint, so entries pair up: (a, b) referencing (x, y) gives a
  // with x and b with y.
  auto fks = db.exec(
      "select con.conname, cl.relname, rl.relname,"
      " (select json_agg(a.attname order by k.n) from unnest(con.conkey) with ordinality k(att, n)"
      "   join pg_attribute a on a.attrelid = con.conrelid and a.attnum = k.att)::text,"
      " (select json_agg(a.attname order by k.n) from unnest(con.confkey) with ordinality k(att, n)"
      "   join pg_attribute a on a.attrelid = con.confrelid and a.attnum = k.att)::text"
      " from pg_constraint con"
      " join pg_class cl on cl.oid = con.conrelid join pg_namespace cn on cn.oid = cl.relnamespace"
      " join pg_class rl on rl.oid = con.confrelid join pg_namespace rn on rn.oid = rl.relnamespace"
      " where con.contype = 'f' and cn.nspname = $1 and rn.nspname = $1",
      {schema});
  for (int i = 0; i < fks.rows(); ++i) {
    // The referencing side comes first, then the referenced one, hence index 3 before index 2.
    c->foreignKeys.push_back({std::string(fks.get(i, 0)), std::string(fks.get(i, 1)),
                              textArray(fks.get(i, 3)), std::string(fks.get(i, 2)),
                              textArray(fks.get(i, 4))});
  }
  // Reads plain functions only, not procedures, aggregates or window functions. proargmodes is
  // null when all arguments are inputs; otherwise the modes pick out in, inout and variadic
  // arguments. Result columns come from the composite return type, or else from the out, inout and
  // table arguments, so an inout argument appears in both lists.
  auto fns = db.exec(
      "select p.proname, p.proretset, p.prorettype = 'pg_catalog.void'::regtype, p.provolatile,"
      " p.pronargdefaults, p.provariadic <> 0,"
      " coalesce(case when p.proargmodes is null then (select json_agg(json_build_array("
      "   coalesce(p.proargnames[k.n], ''), format_type(k.t, null)) order by k.n)"
      "   from unnest(p.proargtypes::oid[]) with ordinality k(t, n))"
      "  else (select json_agg(json_build_array(coalesce(p.proargnames[k.n], ''),"
      "   format_type(p.proallargtypes[k.n], null)) order by k.n)"
      "   from unnest(p.proargmodes) with ordinality k(m, n) where k.m in ('i','b','v')) end,"
      "  '[]')::text,"
      " case when t.typtype = 'c' and rc.relnamespace = p.pronamespace and rc.relkind in"
      "   ('r','v','m','p','f') then rc.relname end,"
      " coalesce(case when t.typtype = 'c' then (select json_agg(json_build_array(a.attname,"
      "   format_type(a.atttypid, a.atttypmod), false) order by a.attnum) from pg_attribute a"
      "   where a.attrelid = t.typrelid and a.attnum > 0 and not a.attisdropped)"
      "  when p.proargmodes is not null then (select json_agg(json_build_array(p.proargnames[k.n],"
      "   format_type(p.proallargtypes[k.n], null), false) order by k.n)"
      "   from unnest(p.proargmodes) with ordinality k(m, n) where k.m in ('t','o','b')) end,"
      "  '[]')::text"
      " from pg_proc p join pg_namespace n on n.oid = p.pronamespace"
      " join pg_type t on t.oid = p.prorettype left join pg_class rc on rc.oid = t.typrelid"
      " where n.nspname = $1 and p.prokind = 'f'",
      {schema});
  for (int i = 0; i < fns.rows(); ++i) {
    Function f;
    f.name = std::string(fns.get(i, 0));
    f.returnsSet = fns.get(i, 1) == "t";
    f.returnsVoid = fns.get(i, 2) == "t";
    f.volatility = std::string(fns.get(i, 3));
    // Defaults belong to the last input arguments: f(a int, b int default 1) has two arguments and
    // a count of 1, so only b may be omitted.
    f.defaults = std::stoi(std::string(fns.get(i, 4)));
    f.variadic = fns.get(i, 5) == "t";
    json::value args = json::parse(fns.get(i, 6));
    for (const auto& a : args.as_array()) {
      f.args.push_back(
          {std::string(a.as_array()[0].as_string()), std::string(a.as_array()[1].as_string())});
    }
    // Set only when the function returns the row type of a relation in its own schema.
    if (!fns.isNull(i, 7)) f.rowTable = std::string(fns.get(i, 7));
    json::value rowCols = json::parse(fns.get(i, 8));
    for (const auto& col : rowCols.as_array()) {
      const auto& a = col.as_array();
      f.rowColumns.push_back(
          {std::string(a[0].as_string()), std::string(a[1].as_string()), false, std::nullopt});
    }
    c->functions.emplace(f.name, std::move(f));
  }
  // Takes settings made for a role across all databases (setdatabase = 0), not those tied to one
  // database. Each is split at its first equals sign: "statement_timeout=3s" has it at position
  // 18, so the value starts at 19 and is "3s", and further equals signs stay in the value.
  auto settings = db.exec(
      "select r.rolname, split_part(s.c, '=', 1), substr(s.c, strpos(s.c, '=') + 1)"
      " from pg_db_role_setting d join pg_roles r on r.oid = d.setrole, unnest(d.setconfig) s(c)"
      " where d.setdatabase = 0 and r.rolname in ('anon', 'authenticated', 'service_role')");
  for (int i = 0; i < settings.rows(); ++i) {
    // A role can have several settings, which are appended; a role without settings gets no entry.
    c->roleSettings[std::string(settings.get(i, 0))].emplace_back(settings.get(i, 1),
                                                                  settings.get(i, 2));
  }
  auto zones = db.exec("select name from pg_timezone_names");
  for (int i = 0; i < zones.rows(); ++i) c->timezones.emplace(zones.get(i, 0));
  return c;
}

}  // namespace rimbawan::rest
