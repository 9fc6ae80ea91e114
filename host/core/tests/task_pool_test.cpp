/*
 * These tests check TaskPool's timing: tasks run by due time and not by posting order, and
 * destroying the pool abandons those still waiting.
 */
#include "host/core/task_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace rimbawan::host {
namespace {

using namespace std::chrono_literals;

TEST(TaskPool, DelayedTasksRunInDueOrder) {
  TaskPool pool(1);
  std::mutex m;
  std::vector<int> order;
  std::promise<void> done;
  auto record = [&](int n) {
    std::lock_guard lock(m);
    order.push_back(n);
  };
  // The latest task is posted first, so plain posting order would give 3, 2, 1.
  pool.postAfter(60ms, [&] {
    record(3);
    done.set_value();
  });
  pool.postAfter(30ms, [&] { record(2); });
  pool.post([&] { record(1); });
  ASSERT_EQ(done.get_future().wait_for(5s), std::future_status::ready);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(TaskPool, StoppingDropsTasksNotYetDue) {
  std::atomic<int> ran = 0;
  {
    TaskPool pool(2);
    // If destruction waited for due tasks, the test would hang for six hours.
    pool.postAfter(std::chrono::hours(6), [&] { ++ran; });
  }
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace rimbawan::host
