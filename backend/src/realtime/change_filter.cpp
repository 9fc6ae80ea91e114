/*
 * Turns a subscription's filter text into a column, an operator and values, then tests changed
 * rows against them. parse refuses malformed text, so matches can rely on a known operator and at
 * least one value.
 */
#include "realtime/change_filter.h"

#include <charconv>
#include <set>

namespace rimbawan::realtime {

namespace {

// The whole text must be a number. For "2024-01-05" parsing stops after 2024, so the date gives
// nothing and is compared as text.
std::optional<double> number(std::string_view s) {
  double d = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return d;
}

// Numbers compare as numbers, everything else (dates in ISO form, text) as text.
int compare(std::string_view a, std::string_view b) {
  // Both sides must be numeric to compare by value, so "15" is above "9" and "1.0" equals "1".
  auto x = number(a), y = number(b);
  if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string unquote(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return std::string(s);
}

}  // namespace

std::optional<ChangeFilter> ChangeFilter::parse(std::string_view text) {
  static const std::set<std::string, std::less<>> kOps = {"eq", "neq", "lt", "lte",
                                                          "gt", "gte", "in", "is"};
  size_t eq = text.find('=');
  if (eq == std::string_view::npos || eq == 0) return std::nullopt;
  // Only the first dot after the equals sign separates the operator, so "jumlah=gt.1.5" gives gt
  // and the value 1.5.
  size_t dot = text.find('.', eq + 1);
  if (dot == std::string_view::npos) return std::nullopt;
  ChangeFilter f;
  f.column_ = std::string(text.substr(0, eq));
  f.op_ = std::string(text.substr(eq + 1, dot - eq - 1));
  if (!kOps.count(f.op_)) return std::nullopt;
  std::string_view value = text.substr(dot + 1);
  if (f.op_ == "in") {
    if (value.size() < 2 || value.front() != '(' || value.back() != ')') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    size_t start = 0;
    // For "1,15,20" start moves through 0, 2 and 5. Using <= keeps an empty last item, so "()"
    // still yields one empty value and values_ is never empty.
    while (start <= value.size()) {
      size_t comma = value.find(',', start);
      std::string_view item = value.substr(
          start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      f.values_.push_back(unquote(item));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  } else if (f.op_ == "is") {
    if (value != "null" && value != "true" && value != "false") return std::nullopt;
    f.values_.emplace_back(value);
  } else {
    f.values_.push_back(unquote(value));
  }
  return f;
}

bool ChangeFilter::matches(const RowText& row) const {
  // A column absent from the row is treated like a null one.
  auto it = row.find(column_);
  const std::optional<std::string> cell = it == row.end() ? std::nullopt : it->second;
  // Handled before the null check below, because "is.null" is the one test that a null cell
  // passes.
  if (op_ == "is") {
    if (values_[0] == "null") return !cell.has_value();
    // Booleans arrive from the database as "t" and "f".
    return cell && *cell == (values_[0] == "true" ? "t" : "f");
  }
  if (!cell) return false;  // SQL: a comparison with null is never true
  if (op_ == "in") {
    for (const auto& v : values_) {
      if (compare(*cell, v) == 0) return true;
    }
    return false;
  }
  int c = compare(*cell, values_[0]);
  if (op_ == "eq") return c == 0;
  if (op_ == "neq") return c != 0;
  if (op_ == "lt") return c < 0;
  if (op_ == "lte") return c <= 0;
  if (op_ == "gt") return c > 0;
  // Only gte is left, as parse admits no other operator.
  return c >= 0;
}

}  // namespace rimbawan::realtime
