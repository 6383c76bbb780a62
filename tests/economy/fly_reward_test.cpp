/*
 * Checks the value of the fly reward, which follows the earnings of the placed ball gears and the
 * tower's layers but does not drop below 2000, and the range of its saved purchase counter. The
 * tests place gears on a board, set the tower's cylinder count and compare the result with a sum
 * built from the gears' own fill speeds.
 */
#include "gears/GearTest.h"

#include "economy/FlyRewardMgr.h"
#include "gears/BallGearView.h"
#include "gears/Constant.h"
#include "gears/GearStoneItem.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <cmath>

namespace {

using FlyRewardTest = GearTest;

double Value() { return FlyRewardMgr::Instance().GetFlyRewardValue(); }

TEST_F(FlyRewardTest, ABoardThatEarnsLittleStillOffersTwoThousand) {
  Board().SetUp();
  {
    gf::log::ScopedCapture log;
    EXPECT_EQ(Value(), 2000.0);
    // The log shows the amount before the floor is applied: 0 for an empty board, although 2000 is
    // returned.
    EXPECT_TRUE(log.Contains("实际飞行：0"));
  }
  Place(GearType::Ball, 1, {3, 1});
  Place(GearType::Income, 9, {2, 0});
  EXPECT_EQ(Value(), 2000.0);
}

// What the ball gears earn in 144 s of filling, times the tower's layers (two fewer above 10).
TEST_F(FlyRewardTest, TheValueSumsTheBallGearsOverTheCountedLayers) {
  Board().SetUp();
  auto* low = static_cast<BallGearView*>(Place(GearType::Ball, 8, {3, 1}));
  auto* high = static_cast<BallGearView*>(Place(GearType::Ball, 11, {2, 0}));
  // Must add nothing: 3 to the power 20 would swamp the two ball gears in the sum below.
  Place(GearType::Income, 20, {3, 2});
  ASSERT_GT(low->GetFillSpeed(), 0.0f);
  ASSERT_GT(high->GetFillSpeed(), 0.0f);
  // Each gear gives 3 to the power of its level times its fills. The speed is multiplied by 144 in
  // float and widened afterwards; float rounding is far coarser than the 1e-9 tolerance used
  // below, so another order could fail.
  const double perLayer =
      std::pow(3.0, 8) * static_cast<double>(low->GetFillSpeed() * 144.0f) +
      std::pow(3.0, 11) * static_cast<double>(high->GetFillSpeed() * 144.0f);

  struct Case {
    int32_t cylinders;
    int32_t layers;
    int32_t counted;
  };
  // Ten layers count in full, but eleven count as nine, so the value drops at that step and is
  // back at ten layers with twelve.
  const Case cases[] = {{9, 3, 3}, {58, 10, 10}, {66, 11, 9}, {77, 12, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cylinders);
    CylinderWorldInfo& tower = CylinderWorldInfoMgr::Instance().GetCurWorldInfo();
    tower.SetHasCylineder(c.cylinders);
    ASSERT_EQ(tower.TrueLayerNum(), c.layers);
    EXPECT_NEAR(Value(), perLayer * c.counted, perLayer * 1e-9);
  }
  // The store's price floor is a share of it: 15/180 for level 1 at ball grade 1.
  EXPECT_NEAR(GearStoneItem::GetPrice(1, GearType::Ball), Value() * 15 / 180, Value() * 1e-9);
}

TEST_F(FlyRewardTest, ThePropPurchaseCounterIsReadWithinOneToFifteen) {
  struct Case {
    int saved;  // 0: nothing saved
    int32_t read;
  };
  const Case cases[] = {{0, 1}, {7, 7}, {15, 15}, {40, 15}, {-3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    ResetAllSingletons();
    LocalSave::DeleteAll();
    if (c.saved != 0) LocalSave::SetInt("HasBuyFlyReward_SAVE_KEY", c.saved);
    // Init() reads the counter, so the key has to be planted after the reset and before this call.
    FlyRewardMgr::Instance().Init();
    EXPECT_EQ(FlyRewardMgr::Instance().HasBuyFlyReward(), c.read);
  }
  FlyRewardMgr::Instance().SetHasBuyFlyReward(5);
  // The setter writes to the store itself, with no separate save call.
  EXPECT_EQ(LocalSave::GetInt("HasBuyFlyReward_SAVE_KEY"), 5);
}

}  // namespace
