// How many broadcasts one connection may send: a burst of `burst`, refilled at `perSecond`. Far
// above what the camera link needs (about 40 messages per photo), far below a flood.
#pragma once

#include <algorithm>
#include <chrono>

namespace rimbawan::realtime {

class BroadcastBudget {
 public:
  using Clock = std::chrono::steady_clock;
  BroadcastBudget(double burst, double perSecond)
      : burst_(burst), perSecond_(perSecond), tokens_(burst) {}

  // True when one more broadcast may go out at `now`.
  bool take(Clock::time_point now) {
    double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    tokens_ = std::min(burst_, tokens_ + elapsed * perSecond_);
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
  }

 private:
  double burst_;
  double perSecond_;
  double tokens_;
  Clock::time_point last_ = Clock::now();
};

}  // namespace rimbawan::realtime
