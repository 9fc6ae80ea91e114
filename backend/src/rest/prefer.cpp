/*
 * Parses a comma-separated Prefer header into a Prefer record. parsePrefer matches each
 * `key=value` item against the known forms, later items overwriting earlier ones, and files the
 * item under `applied`, under `invalid`, or under neither. It refuses nothing itself: `strict` and
 * `invalid` are handed back for the caller to act on.
 */
#include "rest/prefer.h"

#include <algorithm>

namespace rimbawan::rest {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::optional<long long> count(std::string_view s) {
  bool digits = std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  // all_of holds for an empty string, hence the separate test. At most 18 digits stay within long
  // long, so stoll cannot throw out_of_range.
  if (s.empty() || s.size() > 18 || !digits) return std::nullopt;
  return std::stoll(std::string(s));
}

}  // namespace

Prefer parsePrefer(std::string_view header, const std::set<std::string>& timezones) {
  Prefer p;
  std::optional<long long> maxAffected;
  std::string maxAffectedItem;
  size_t start = 0;
  while (start < header.size()) {
    size_t comma = header.find(',', start);
    std::string item(trim(header.substr(start, comma - start)));
    start = comma == std::string_view::npos ? header.size() : comma + 1;
    if (item.empty()) continue;
    size_t eq = item.find('=');
    std::string key = item.substr(0, eq);
    std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
    if (key == "return" &&
        (value == "minimal" || value == "representation" || value == "headers-only")) {
      p.ret = value;
    } else if (key == "count" && (value == "exact" || value == "planned" || value == "estimated")) {
      p.count = true;
      p.countName = value;
    } else if (key == "resolution" && value == "merge-duplicates") {
      p.resolution = Resolution::MergeDuplicates;
    } else if (key == "resolution" && value == "ignore-duplicates") {
      p.resolution = Resolution::IgnoreDuplicates;
    } else if (key == "missing" && (value == "default" || value == "null")) {
      p.missingDefault = value == "default";
      // `missing=null` is understood but not reported as applied; `tx` below is treated likewise.
      if (!p.missingDefault) continue;
    } else if (key == "tx" && (value == "rollback" || value == "commit")) {
      p.rollback = value == "rollback";
      continue;
    } else if (key == "handling" && (value == "strict" || value == "lenient")) {
      p.strict = value == "strict";
    } else if (key == "timezone" && timezones.count(value)) {
      p.timezone = value;
    } else if (key == "max-affected" && count(value)) {
      // Held back until the whole header is read, since `handling=strict` may come after it.
      maxAffected = count(value);
      maxAffectedItem = item;
      continue;
    } else {
      p.invalid.push_back(item);
      continue;
    }
    p.applied.push_back(item);
  }
  // Without strict handling the limit is dropped from the result and appears in neither list.
  if (p.strict && maxAffected) {
    p.maxAffected = maxAffected;
    p.applied.push_back(maxAffectedItem);
  }
  return p;
}

}  // namespace rimbawan::rest
