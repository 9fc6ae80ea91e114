/*
 * Parses semantic versions strictly and orders them by precedence. Parsing cuts the text from the
 * right-hand parts inward: build metadata first, then the pre-release, then the three core
 * numbers. Numeric identifiers are stored as integers and the others as text, and the comparison
 * relies on that split.
 */
#include "host/core/update/semver.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace rimbawan::host::update {
namespace {

// Keeps empty parts, so n separators give n + 1 parts: "a..b" becomes "a", "", "b". The character
// checks then refuse the empty ones. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(sep);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool identifierChars(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// A numeric identifier has no leading zero, except "0" itself.
std::optional<std::uint64_t> number(std::string_view s) {
  if (!allDigits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // A value that does not fit 64 bits is refused here, not wrapped: 99999999999999999999 is above
  // the largest one, 18446744073709551615.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Semver> Semver::parse(std::string_view text) {
  // Build metadata has to go first because it may contain hyphens: in "1.0.0+a-b" a search for '-'
  // would otherwise take "b" for a pre-release. It is checked for form and then dropped.
  if (const auto plus = text.find('+'); plus != std::string_view::npos) {
    for (const auto part : split(text.substr(plus + 1), '.')) {
      if (!identifierChars(part)) return std::nullopt;
    }
    text = text.substr(0, plus);
  }
  std::string_view pre;
  // Tells "0.2.4" from "0.2.4-", where `pre` is empty in both. The second one then fails on its
  // empty identifier.
  bool hasPre = false;
  // The first hyphen starts the pre-release; later ones belong to it, so "1.0.0-x-y" has the
  // single identifier "x-y".
  if (const auto dash = text.find('-'); dash != std::string_view::npos) {
    pre = text.substr(dash + 1);
    hasPre = true;
    text = text.substr(0, dash);
  }
  const auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  const auto major = number(core[0]);
  const auto minor = number(core[1]);
  const auto patch = number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;

  Semver v;
  v.major_ = *major;
  v.minor_ = *minor;
  v.patch_ = *patch;
  if (hasPre) {
    for (const auto part : split(pre, '.')) {
      if (!identifierChars(part)) return std::nullopt;
      // All-digit identifiers must follow the number rule, so "01" is refused, while "0a1" is kept
      // as text.
      if (allDigits(part)) {
        const auto n = number(part);
        if (!n) return std::nullopt;
        v.preRelease_.emplace_back(*n);
      } else {
        v.preRelease_.emplace_back(std::string(part));
      }
    }
  }
  return v;
}

std::strong_ordering Semver::operator<=>(const Semver& other) const {
  if (const auto c =
          std::tie(major_, minor_, patch_) <=> std::tie(other.major_, other.minor_, other.patch_);
      c != 0) {
    return c;
  }
  // Both-empty must be tested first, or two equal releases would compare as greater. Past these
  // three lines both sides have a pre-release. There the shorter list is lower when it is a prefix
  // of the other, as "alpha" is of "alpha.1", and 2 is below 11 because they are compared as
  // integers.
  if (preRelease_.empty() && other.preRelease_.empty()) return std::strong_ordering::equal;
  if (preRelease_.empty()) return std::strong_ordering::greater;
  if (other.preRelease_.empty()) return std::strong_ordering::less;
  // std::variant orders by index first, so numbers come before text, as the rules want.
  return std::lexicographical_compare_three_way(preRelease_.begin(), preRelease_.end(),
                                                other.preRelease_.begin(), other.preRelease_.end());
}

}  // namespace rimbawan::host::update
