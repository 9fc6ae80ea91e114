// What the REST layer knows about the exposed schema: tables and views with their columns, keys
// and foreign keys, functions with their arguments, and the time zone names. Loaded from
// pg_catalog; reloaded whole.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pg.h"

namespace rimbawan::rest {

struct Column {
  std::string name;
  std::string type;  // format_type(), e.g. "text", "timestamp with time zone"
  bool hasDefault = false;
  std::optional<std::string> defaultExpr;  // the column's DEFAULT as SQL, from the catalog
};

struct ForeignKey {
  std::string name;
  std::string table;  // referencing table
  std::vector<std::string> columns;
  std::string refTable;
  std::vector<std::string> refColumns;
};

struct Table {
  std::string name;
  std::vector<Column> columns;
  std::vector<std::string> primaryKey;
  bool insertable = true;
  const Column* column(std::string_view n) const;
};

struct Argument {
  std::string name;
  std::string type;
};

struct Function {
  std::string name;
  std::vector<Argument> args;  // input arguments in order
  int defaults = 0;            // the last `defaults` arguments may be omitted
  bool returnsSet = false;
  bool returnsVoid = false;
  bool variadic = false;
  std::string volatility;  // "v", "s" or "i"
  // The shape of a row when the function returns rows (composite, table type or RETURNS TABLE).
  std::optional<std::string> rowTable;  // a table of the schema whose row type it returns
  std::vector<Column> rowColumns;       // otherwise its own columns; empty for scalars
};

class Catalog {
 public:
  static std::shared_ptr<const Catalog> load(PgConnection& db, const std::string& schema);

  std::string schema;
  std::map<std::string, Table> tables;
  std::vector<ForeignKey> foreignKeys;
  std::multimap<std::string, Function> functions;
  // Settings stored on the API roles (ALTER ROLE … SET), applied to each request of that role.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> roleSettings;
  // Time zone names the database knows, for `Prefer: timezone=`.
  std::set<std::string> timezones;

  const Table* table(const std::string& name) const;
  // The closest table name, for "Perhaps you meant" hints.
  std::optional<std::string> similarTable(const std::string& name) const;
};

// The current catalog, swapped atomically on reload.
class CatalogHolder {
 public:
  std::shared_ptr<const Catalog> get() const {
    std::lock_guard lock(mutex_);
    return current_;
  }
  void set(std::shared_ptr<const Catalog> c) {
    std::lock_guard lock(mutex_);
    current_ = std::move(c);
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const Catalog> current_;
};

}  // namespace rimbawan::rest
