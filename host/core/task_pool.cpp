/*
 * Worker threads share one heap of tasks under mutex_, ordered by due time, and each sleeps until
 * the earliest is due or a post wakes it to look again.
 */
#include "host/core/task_pool.h"

namespace rimbawan::host {

TaskPool::TaskPool(unsigned workers) {
  for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

TaskPool::~TaskPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  workers_.clear();  // joins
}

void TaskPool::postAfter(Clock::duration delay, Task task) {
  {
    std::lock_guard lock(mutex_);
    pending_.push(Pending{Clock::now() + delay, posted_++, std::move(task)});
  }
  wake_.notify_one();
}

void TaskPool::work() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (pending_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto due = pending_.top().due;
    if (Clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    // top() is const, hence the cast; moving the task out leaves due and order intact, and pop()
    // compares by those alone.
    Task task = std::move(const_cast<Pending&>(pending_.top()).task);
    pending_.pop();
    // The task runs unlocked, so it may post further tasks while other workers carry on.
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace rimbawan::host
