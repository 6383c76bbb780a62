#include "PropTest.h"

#include "gears/Constant.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class PropMgrTest : public PropTest {
 protected:
  static std::vector<PropType> got;
  void SetUp() override {
    PropTest::SetUp();
    got.clear();
    Send::RegisterMsg(SendType::GetProp, BroadcastCallBack::Of<&OnGet>());
  }
  static void OnGet(const MsgArgs& objs) { got.push_back(objs[0].As<PropType>()); }
  // Battle end and a new battle in the same run.
  static void Replay() {
    Mgr().LogPropTime(Props().CDSnapshot());
    Props().SetOff();
    Props().SetUp();
    PropMgr::Instance().SetUp();
  }
};
std::vector<PropType> PropMgrTest::got;

TEST_F(PropMgrTest, InfoPerTypeAndNullForAMissingOne) {
  EXPECT_EQ(PropMgr::Instance().InfoDic().size(), 8u);
  ASSERT_NE(PropMgr::Instance().GetPropInfo(PropType::Balloon), nullptr);
  EXPECT_EQ(PropMgr::Instance().GetPropInfo(PropType::Balloon)->RefPropRow().Index, 7);

  RefProp::cacheMap.clear();
  RefProp twice;
  twice.Index = 1;
  twice.ItemType = PropType::Split;
  RefProp::cacheMap.Put(1, twice);
  twice.Index = 2;
  RefProp::cacheMap.Put(2, twice);
  PropMgr::Instance().Init();
  EXPECT_EQ(PropMgr::Instance().InfoDic().size(), 1u);
  EXPECT_EQ(PropMgr::Instance().GetPropInfo(PropType::Split)->RefPropRow().Index, 1) << "the first row is kept";
  EXPECT_EQ(PropMgr::Instance().GetPropInfo(PropType::Teleport), nullptr);
}

TEST_F(PropMgrTest, UsePropPlacesTheViewAndTellsEveryone) {
  BasePropView* view = Use(PropType::Rainbow, 5);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetBelongIndex(), 5);
  EXPECT_EQ(Props().GetView(5), view);
  ASSERT_NE(view->Modle(), nullptr);
  EXPECT_EQ(view->Modle()->name(), "ItemColorBall(Clone)");
  EXPECT_EQ(view->Modle()->transform().position(), CylinderPosMgr::Instance().GetPropPos(5));
  EXPECT_EQ(adds, (std::vector<std::pair<int, PropType>>{{5, PropType::Rainbow}}));
  EXPECT_EQ(got, std::vector<PropType>{PropType::Rainbow});
  EXPECT_FALSE(view->Ring().IsShown()) << "a new prop works at once";

  EXPECT_EQ(Use(PropType::Split, 5), nullptr) << "one prop per cylinder";
  EXPECT_EQ(Props().GetView(5), view);
  for (int order : {-4, Views().HasNum(), 999}) {
    SCOPED_TRACE(order);
    EXPECT_EQ(Use(PropType::Split, order), nullptr) << "no such cylinder";
  }
  EXPECT_EQ(Props().PropNum(), 1);
}

// A saved list naming cylinders the tower lacks restores the rest and keeps the list as it is.
TEST_F(PropMgrTest, RestoreSkipsPlacementsOffTheTower) {
  World(0).AddProp(2, PropType::Rainbow);
  World(0).AddProp(-3, PropType::Split);
  World(0).AddProp(500, PropType::Balloon);
  PropMgr::Instance().SetUp();
  EXPECT_EQ(Props().PropNum(), 1);
  EXPECT_NE(Props().GetView(2), nullptr);
  EXPECT_EQ(World(0).PropInfos().size(), 3u) << "nothing saved is lost";
}

// Random placement fills every free cylinder exactly once; then the tower is full, the next
// prop is not placed, and GetProp is sent all the same.
TEST_F(PropMgrTest, RandomPlacementFillsTheTowerThenRefuses) {
  const int n = Views().HasNum();
  ASSERT_GT(n, 2);
  Use(PropType::X5Income, 1);
  std::set<int> orders{1};
  for (int i = 1; i < n; ++i) {
    EXPECT_FALSE(Props().isFull());
    BasePropView* view = Use(PropType::Teleport, Constant::RandomCylinderPosIndex);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(orders.insert(view->GetBelongIndex()).second) << "a cylinder got two props";
  }
  EXPECT_TRUE(Props().isFull());
  got.clear();
  EXPECT_EQ(Use(PropType::Split, Constant::RandomCylinderPosIndex), nullptr);
  EXPECT_EQ(Props().PropNum(), n);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(PropMgrTest, PlacementsComeBackAfterARestartReady) {
  Mgr().InitMsg();
  BasePropView* egg = Use(PropType::GoldenEggs, 5);
  Use(PropType::Balloon, 2);
  egg->IntoCD(Constant::PropCDGap);
  Mgr().LateUpdate();  // the frame's end writes the list
  Props().SetOff();
  Restart();
  RegisterPropModels();
  FillPropTable();
  PropMgr::Instance().Init();
  StartTower();
  Props().SetUp();
  PropMgr::Instance().SetUp();
  ASSERT_EQ(Props().PropNum(), 2);
  ASSERT_NE(Props().GetView(5), nullptr);
  EXPECT_EQ(Props().GetView(5)->propType, PropType::GoldenEggs);
  EXPECT_TRUE(Props().GetView(5)->Working()) << "cooldowns do not survive a restart";
  EXPECT_EQ(Props().GetView(2)->propType, PropType::Balloon);
}

// A NewGear prop left with 40 s goes through 30 s in another world and comes back with 10 s;
// a short cooldown is not kept.
TEST_F(PropMgrTest, CooldownsCarryAcrossAWorldSwitch) {
  Use(PropType::NewGear, 3)->IntoCD(40.0f);
  Use(PropType::Split, 4)->IntoCD(2.0f);
  Mgr().LogPropTime(Props().CDSnapshot());
  Props().SetOff();
  for (int i = 0; i < 1500; ++i) {
    gf::time::BeginFrame(0.02f);
    Mgr().Update();
  }
  // The record was never told of the props: put them in its saved list by hand.
  World(0).AddProp(3, PropType::NewGear);
  World(0).AddProp(4, PropType::Split);
  Props().SetUp();
  PropMgr::Instance().SetUp();
  ASSERT_NE(Props().GetView(3), nullptr);
  EXPECT_NEAR(Props().GetView(3)->GetCDTimer(), 10.0f, 0.05f);
  EXPECT_TRUE(Props().GetView(3)->Ring().IsShown());
  EXPECT_TRUE(Props().GetView(4)->Working());
  Replay();
  EXPECT_NEAR(Props().GetView(3)->GetCDTimer(), 10.0f, 0.05f) << "an immediate return keeps it";
}

}  // namespace
