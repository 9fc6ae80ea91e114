// The filter of a postgres_changes subscription, "column=op.value" (ops eq, neq, lt, lte, gt,
// gte, in, is), matched against a changed row's values in PostgreSQL text form. A filter narrows
// what a subscriber asked for; it is never what decides whether the subscriber may see a row.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rimbawan::realtime {

// Column name → text value; a missing or null value is std::nullopt.
using RowText = std::map<std::string, std::optional<std::string>, std::less<>>;

class ChangeFilter {
 public:
  // Nothing when the text is not a filter this server understands.
  static std::optional<ChangeFilter> parse(std::string_view text);

  bool matches(const RowText& row) const;
  const std::string& column() const { return column_; }

 private:
  std::string column_;
  std::string op_;
  std::vector<std::string> values_;  // one value, or the list of "in"
};

}  // namespace rimbawan::realtime
