#include "auth/rate_limiter.h"

#include <algorithm>

namespace rimbawan::auth {

void RateLimiter::prune(Clock::time_point now) {
  if (now - lastPrune_ < std::chrono::minutes(10)) return;
  lastPrune_ = now;
  for (auto it = windows_.begin(); it != windows_.end();) {
    it = now - it->second.start > std::chrono::hours(1) ? windows_.erase(it) : std::next(it);
  }
  for (auto it = lastSend_.begin(); it != lastSend_.end();) {
    it = now - it->second > std::chrono::hours(1) ? lastSend_.erase(it) : std::next(it);
  }
}

bool RateLimiter::allow(const std::string& key, int limit, std::chrono::seconds window) {
  std::lock_guard lock(mutex_);
  auto now = Clock::now();
  prune(now);
  Window& w = windows_[key];
  if (w.count == 0 || now - w.start >= window) {
    w.start = now;
    w.count = 0;
  }
  if (w.count >= limit) return false;
  ++w.count;
  return true;
}

int RateLimiter::secondsUntilNext(const std::vector<std::string>& keys,
                                  std::chrono::seconds interval) {
  std::lock_guard lock(mutex_);
  auto now = Clock::now();
  prune(now);
  long long wait = 0;
  for (const auto& key : keys) {
    auto it = lastSend_.find(key);
    if (it != lastSend_.end() && now - it->second < interval) {
      auto left = std::chrono::duration_cast<std::chrono::seconds>(interval - (now - it->second));
      wait = std::max<long long>({wait, 1, left.count()});
    }
  }
  if (wait == 0) {
    for (const auto& key : keys) lastSend_[key] = now;
  }
  return static_cast<int>(wait);
}

}  // namespace rimbawan::auth
