#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace rimbawan::host {

// Background work of the host: tasks now or after a delay (the update schedule), run by a few
// worker threads. Destruction stops the workers; tasks not yet started are dropped.
class TaskPool {
 public:
  using Task = std::function<void()>;
  using Clock = std::chrono::steady_clock;

  explicit TaskPool(unsigned workers = 2);
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  void post(Task task) { postAfter(Clock::duration::zero(), std::move(task)); }
  void postAfter(Clock::duration delay, Task task);

 private:
  struct Pending {
    Clock::time_point due;
    std::uint64_t order;  // keeps tasks with the same due time in posting order
    Task task;
    bool operator>(const Pending& other) const {
      return due != other.due ? due > other.due : order > other.order;
    }
  };

  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::priority_queue<Pending, std::vector<Pending>, std::greater<>> pending_;
  std::uint64_t posted_ = 0;
  bool stopping_ = false;
  std::vector<std::jthread> workers_;
};

}  // namespace rimbawan::host
