#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace rimbawan::host {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

// Whole milliseconds since 1970-01-01 00:00 UTC; a clock set before 1970 gives 0.
std::int64_t hostTimeMs(std::chrono::system_clock::time_point now);

inline WallClock systemClock() {
  return [] { return std::chrono::system_clock::now(); };
}

}  // namespace rimbawan::host
