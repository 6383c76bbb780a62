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
    KeepBallsLive(kLive, dropped);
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
