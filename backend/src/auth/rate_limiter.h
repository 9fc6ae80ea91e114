// Fixed-window request counters per key (an address, an e-mail, or both), kept in memory.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace rimbawan::auth {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  // True when another request under `key` fits `limit` per `window`; counts it.
  bool allow(const std::string& key, int limit, std::chrono::seconds window);
  // Seconds until every one of `keys` may send again under a one-per-interval rule (0 = now, and
  // the send is recorded under each key).
  int secondsUntilNext(const std::vector<std::string>& keys, std::chrono::seconds interval);

 private:
  struct Window {
    Clock::time_point start;
    int count = 0;
  };
  void prune(Clock::time_point now);
  std::mutex mutex_;
  std::map<std::string, Window> windows_;
  std::map<std::string, Clock::time_point> lastSend_;
  Clock::time_point lastPrune_ = Clock::now();
};

}  // namespace rimbawan::auth
