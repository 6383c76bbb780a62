#include "PropTest.h"

#include "gears/GearMgr.h"
#include "gears/GearModels.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "support/AllocCounter.h"

#include <gtest/gtest.h>

namespace {

// A board with a strong ball gear, so the golden egg pays from a real reward value.
class PropAllocTest : public PropTest {
 protected:
  void SetUp() override {
    PropTest::SetUp();
    RegisterGearModels();
    GearPosMgr::Instance().Init();
    GearWorldInfoMgr::Instance().Init();
    GearMgr::Instance().SetUp();
    const CellIndex cell = GearPosMgr::Instance().AllUnlockPosIndex(0).front();
    GearMgr::Instance().CreatGearView(std::make_shared<GearInfo>(GearType::Ball, 9), cell,
                                      GearPosMgr::Instance().Index2Pos(cell));
  }
  void TearDown() override {
    GearMgr::Instance().SetOff();
    PropTest::TearDown();
  }
};

// A thousand live balls pour through a tall tower with one prop of every type near the top, all
// working and cooling in turn; once the pools are warm a frame of contacts, effects, balloons,
// swallowed and thrown balls, splits and payouts touches the heap not at all.
TEST_F(PropAllocTest, WarmFramesWithEightWorkingPropsAllocateNothing) {
  World(0).SetHasCylineder(365);
  Props().SetOff();
  Views().SetOff();
  StartTower();
  Props().SetUp();
  for (int type = 0; type < 8; ++type) ASSERT_NE(Use(static_cast<PropType>(type), 13 + 3 * type), nullptr);
  constexpr int kLive = 1000;
  int dropped = 0;
  auto frame = [&] {
    KeepBallsLive(kLive, dropped);
    Frame();
    Props().Update();
    gf::RoutineHost::StepAll();
    gf::TweenRunner::Get().Step(gf::PhysicsWorld::kFixedStep);
  };
  for (int i = 0; i < 3000; ++i) frame();
  const int64_t contactsBefore = Contacts();
  AllocCounter counter;
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_GT(Contacts() - contactsBefore, 1000) << "the frames must score";
  int cooling = 0;
  for (const auto& [order, view] : Props().Dictionary()) cooling += !view->Working();
  EXPECT_GT(cooling, 0) << "the props must be acting";
}

}  // namespace
