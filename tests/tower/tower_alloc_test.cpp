#include "TowerViewTest.h"

#include "support/AllocCounter.h"

#include <gtest/gtest.h>

namespace {

class TowerAllocTest : public TowerViewTest {};

// Balls pour into a 41-layer tower and fall out again; once the pools are warm a frame of
// contacts, payments, income texts and ball updates touches the heap not at all.
TEST_F(TowerAllocTest, WarmFramesWithManyBallsAllocateNothing) {
  World(0).SetHasCylineder(365);
  StartTower();
  constexpr int kLive = 300;
  int dropped = 0;
  auto frame = [&] {
    while (Balls().BallNum() < kLive) {
      const float x = -4.0f + 8.0f * static_cast<float>(dropped % 97) / 96.0f;
      const float z = (dropped % 3 == 0) ? -1.1f : (dropped % 3 == 1 ? -0.7f : 0.0f);
      // One level, so that every drop finds the model of a ball that fell out.
      Balls().AddBall({x, 2.0f, z}, 3);
      ++dropped;
    }
    Frame();
  };
  for (int i = 0; i < 1000; ++i) frame();
  const int64_t contactsBefore = Contacts();
  const int droppedBefore = dropped;
  AllocCounter counter;
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_GT(Contacts() - contactsBefore, 1000) << "the frames must score";
  EXPECT_GT(dropped - droppedBefore, 0) << "balls must fall out and be dropped again";
}

}  // namespace
