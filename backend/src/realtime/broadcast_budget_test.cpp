#include "realtime/broadcast_budget.h"

#include <gtest/gtest.h>

namespace rimbawan::realtime {
namespace {

TEST(BroadcastBudget, AllowsABurstThenItsRate) {
  BroadcastBudget budget(3, 2);
  auto t = BroadcastBudget::Clock::now();
  int sent = 0;
  for (int i = 0; i < 10; ++i) sent += budget.take(t);
  EXPECT_EQ(sent, 3);
  EXPECT_FALSE(budget.take(t + std::chrono::milliseconds(400)));  // 0.8 of a message back
  EXPECT_TRUE(budget.take(t + std::chrono::milliseconds(600)));
  // A long pause refills only up to the burst.
  sent = 0;
  for (int i = 0; i < 10; ++i) sent += budget.take(t + std::chrono::seconds(60));
  EXPECT_EQ(sent, 3);
}

}  // namespace
}  // namespace rimbawan::realtime
