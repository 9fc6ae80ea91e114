// The request's `Prefer` header. Unknown preferences are ignored unless `handling=strict` asks
// for them to be refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rimbawan::rest {

// What an insert does with a row whose key exists.
enum class Resolution { None, MergeDuplicates, IgnoreDuplicates };

struct Prefer {
  std::string ret;  // "", "minimal", "representation", "headers-only"
  bool count = false;
  std::string countName;
  Resolution resolution = Resolution::None;
  bool rollback = false;
  bool missingDefault = false;
  bool strict = false;
  // Most rows an update or delete may touch; only with strict handling.
  std::optional<long long> maxAffected;
  std::vector<std::string> applied;  // for Preference-Applied
  std::vector<std::string> invalid;  // not understood
};

Prefer parsePrefer(std::string_view header);

}  // namespace rimbawan::rest
