#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace rimbawan::host::testing {

// Stands in for the main thread's loop: other threads post tasks, the test thread runs them.
class MainQueue {
 public:
  using Task = std::function<void()>;

  void post(Task task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }

  // Runs posted tasks, waiting for more, until `done` holds.
  void runUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return !tasks_.empty(); });
      Task task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
    }
  }

  // Runs what has been posted so far, without waiting.
  void runPosted() {
    for (;;) {
      std::unique_lock lock(mutex_);
      if (tasks_.empty()) return;
      Task task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
};

}  // namespace rimbawan::host::testing
