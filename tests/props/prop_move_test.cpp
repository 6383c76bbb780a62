/*
 * Checks that moving props between cylinders keeps the views, the saved record and running
 * cooldowns in step. The tests place props with Use, move them through Props() with Switch or
 * PosChange, then look them up by cylinder and compare world 0's record through Saved(). The last
 * test moves nothing and measures the reach of NearProp instead.
 */
#include "PropTest.h"

#include "gears/Constant.h"
#include "platform/render/TextMesh.h"
#include "props/GoldEggView.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <gtest/gtest.h>

namespace {

class PropMoveTest : public PropTest {
 protected:
  void SetUp() override {
    PropTest::SetUp();
    Mgr().InitMsg();  // the record follows the moves, as in play
  }
  // Sorted by cylinder, so expected lists can be written in that order however the record stores
  // the props.
  static std::vector<std::pair<int, PropType>> Saved() {
    std::vector<std::pair<int, PropType>> out;
    for (const CylinderPropInfo& info : World(0).PropInfos()) out.emplace_back(info.belong, info.propType);
    std::sort(out.begin(), out.end());
    return out;
  }
};

// The models glide to their new places; the cooldowns travel with the props.
TEST_F(PropMoveTest, SwitchSwapsPropsWithTheirCooldowns) {
  BasePropView* portal = Use(PropType::Teleport, 1);
  auto* egg = static_cast<GoldEggView*>(Use(PropType::GoldenEggs, 6));
  portal->IntoCD(2.5f);
  adds.clear();
  Props().Switch(1, 6);
  EXPECT_EQ(Props().GetView(1), egg);
  EXPECT_EQ(Props().GetView(6), portal);
  EXPECT_EQ(removes, (std::vector<int>{1, 6}));
  EXPECT_EQ(adds, (std::vector<std::pair<int, PropType>>{{1, PropType::GoldenEggs}, {6, PropType::Teleport}}));
  EXPECT_EQ(Saved(), (std::vector<std::pair<int, PropType>>{{1, PropType::GoldenEggs}, {6, PropType::Teleport}}));
  EXPECT_FLOAT_EQ(portal->GetCDTimer(), 2.5f);
  EXPECT_TRUE(egg->Working());
  // The glide has to be over before the exact position checks; the cooldown is compared earlier,
  // before these frames can reduce it.
  PropFrames(1.0f);
  EXPECT_EQ(portal->Modle()->transform().position(), CylinderPosMgr::Instance().GetPropPos(6));
  EXPECT_EQ(egg->Modle()->transform().position(), CylinderPosMgr::Instance().GetPropPos(1));
  EXPECT_EQ(portal->GetBelongIndex(), 6);

  Touch(1);
  EXPECT_EQ(egg->RemainText()->text(), "1/15") << "contacts on cylinder 1 reach the egg now";
}

TEST_F(PropMoveTest, SwitchWithItselfKeepsEverything) {
  BasePropView* portal = Use(PropType::Teleport, 3);
  Props().Switch(3, 3);
  EXPECT_EQ(Props().GetView(3), portal);
  EXPECT_EQ(Saved(), (std::vector<std::pair<int, PropType>>{{3, PropType::Teleport}}));
}

TEST_F(PropMoveTest, PosChangeMovesToAFreeCylinder) {
  BasePropView* split = Use(PropType::Split, 2);
  split->IntoCD(Constant::PropCDGap);
  Props().PosChange(2, 7);
  EXPECT_EQ(Props().GetView(2), nullptr);
  EXPECT_EQ(Props().GetView(7), split);
  EXPECT_EQ(Saved(), (std::vector<std::pair<int, PropType>>{{7, PropType::Split}}));
  EXPECT_FLOAT_EQ(split->GetCDTimer(), 3.0f);
  // Filling cylinder 2 again makes the same call meet a taken target.
  Use(PropType::Rainbow, 2);
  Props().PosChange(2, 7);
  EXPECT_EQ(Props().GetView(7), split) << "an occupied cylinder is not a free one";
}

TEST_F(PropMoveTest, NearPropFindsTheModelWithinReach) {
  Use(PropType::Teleport, 2);
  Use(PropType::Split, 5);
  // Neither result expected below is -2, so both checks on order prove that NearProp wrote it.
  int order = -2;
  const glm::vec3 at = CylinderPosMgr::Instance().GetPropPos(5);
  // 0.25 + 0.16 = 0.41, a distance of 0.64, is within reach; the 0.6 offset below gives 0.52, or
  // 0.72, and is not.
  EXPECT_EQ(Props().NearProp(at + glm::vec3(0.5f, 0.4f, 0.0f), order), Props().GetView(5));
  EXPECT_EQ(order, 5);
  EXPECT_EQ(Props().NearProp(at + glm::vec3(0.6f, 0.4f, 0.0f), order), nullptr);
  EXPECT_EQ(order, -1);
}

}  // namespace
