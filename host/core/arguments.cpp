/*
 * Looks up named values in a JSON object and converts them to text or 64-bit integers. Both
 * readers go through one lookup and record problems in one shared error string, so a caller can
 * read several arguments in a row and check for failure once before using them.
 */
#include "host/core/arguments.h"

#include <cmath>
#include <limits>

namespace rimbawan::host {

const boost::json::value* Arguments::find(std::string_view name) {
  auto* value = args_.if_contains(name);
  if (!value || value->is_null()) {
    fail(name, "tidak ada");
    return nullptr;
  }
  return value;
}

// Only the first problem is kept; later calls leave error_ unchanged.
void Arguments::fail(std::string_view name, std::string_view problem) {
  if (error_.empty())
    error_ = command_ + ": argumen " + std::string(name) + " " + std::string(problem);
}

std::optional<std::string_view> Arguments::text(std::string_view name) {
  auto* value = find(name);
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    fail(name, "harus berupa teks");
    return std::nullopt;
  }
  // The view points into the caller's JSON object, so it must not outlive that object.
  return std::string_view(value->get_string());
}

std::optional<std::int64_t> Arguments::integer(std::string_view name) {
  auto* value = find(name);
  if (!value) return std::nullopt;
  if (value->is_int64()) return value->get_int64();
  if (value->is_uint64() && value->get_uint64() <= std::numeric_limits<std::int64_t>::max()) {
    return static_cast<std::int64_t>(value->get_uint64());
  }
  // Pages send numbers through JSON.stringify; an integral double within range is still an
  // integer, a fractional one is not.
  if (value->is_double()) {
    double d = value->get_double();
    // 3.0 gives 3 and 3.5 is refused. The upper bound is exclusive because 2^63 is a valid double
    // but one more than the largest int64. NaN fails the first comparison and infinity the range.
    if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
      return static_cast<std::int64_t>(d);
    }
  }
  fail(name, "harus berupa bilangan bulat 64-bit");
  return std::nullopt;
}

}  // namespace rimbawan::host
