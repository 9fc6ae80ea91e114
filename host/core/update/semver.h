#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rimbawan::host::update {

// A semantic version (MAJOR.MINOR.PATCH[-pre-release][+build]). Build metadata is kept out of
// the value because it takes no part in precedence.
class Semver {
 public:
  // Nothing when `text` is not a semantic version.
  static std::optional<Semver> parse(std::string_view text);

  // Precedence: numbers first, then a pre-release is lower than its release, pre-release
  // identifiers compared one by one (numeric ones by value, and lower than alphanumeric ones).
  std::strong_ordering operator<=>(const Semver& other) const;
  bool operator==(const Semver& other) const { return (*this <=> other) == 0; }

 private:
  using Identifier = std::variant<std::uint64_t, std::string>;

  std::uint64_t major_ = 0;
  std::uint64_t minor_ = 0;
  std::uint64_t patch_ = 0;
  std::vector<Identifier> preRelease_;
};

}  // namespace rimbawan::host::update
