// The request's `Prefer` header. Unknown preferences are ignored unless `handling=strict` asks
// for them to be refused.
#pragma once

#include <optional>
#include <set>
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
  // The session time zone for the request; only a name the database knows.
  std::optional<std::string> timezone;
  std::vector<std::string> applied;  // for Preference-Applied
  std::vector<std::string> invalid;  // not understood
};

// `timezones`: the zone names the database knows; any other `timezone=` is not understood.
Prefer parsePrefer(std::string_view header, const std::set<std::string>& timezones);

}  // namespace rimbawan::rest
