/*
 * Converts a system clock time to whole milliseconds since the Unix epoch, rounding down and
 * returning 0 for earlier times.
 */
#include "host/core/host_time.h"

#include <algorithm>

namespace rimbawan::host {

std::int64_t hostTimeMs(std::chrono::system_clock::time_point now) {
  auto ms = std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()).count();
  return std::max<std::int64_t>(0, ms);
}

}  // namespace rimbawan::host
