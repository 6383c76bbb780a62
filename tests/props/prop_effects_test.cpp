/*
 * Lets balls touch a working prop and checks the effect of each prop type: cash paid, what happens
 * to the ball, the cooldown and the way back to work. Touch creates a ball and reports the contact
 * directly to the cylinder, so effects that act at once are checked without running a frame.
 * Effects that take time, such as throwing, lifting, bursting and cooling down, are then played
 * with PropFrames, which leaves physics out. NewGearTest adds a gear board on top, since that prop
 * needs cells to put gears on.
 */
#include "PropTest.h"

#include "economy/BoostModule.h"
#include "economy/FlyRewardMgr.h"
#include "gears/Constant.h"
#include "gears/GearMgr.h"
#include "gears/GearModels.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "props/GarbageCanView.h"
#include "props/GoldEggView.h"
#include "platform/ui/Image.h"
#include "rendering/DebrisBurst.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PropEffectTest : public PropTest {
 protected:
  // Counts by walking the list, because an ended ball can still have an entry there; such entries,
  // and those without a transform, are skipped.
  static int LiveBalls() {
    int n = 0;
    for (int i = 0; i < Balls().baseJustViewCtr.Lenght(); ++i) {
      if (!Balls().baseJustViewCtr.Views[i]->IsOver() && Balls().baseJustViewCtr.Views[i]->trans() != nullptr) ++n;
    }
    return n;
  }
  static std::string Count(BasePropView* view, const char* path) {
    gf::GameObject* part = view->Modle()->Find(path);
    return part != nullptr ? part->GetComponent<gf::TextMesh>()->text() : "<none>";
  }
};

// One contact on a working prop of each type that acts at once: who pays, how much, what the
// ball becomes, and the cooldown that follows; then the same contact while it cools down.
TEST_F(PropEffectTest, ImmediateEffectsTable) {
  // One row per prop type. 27 is the plain income, so X5Income pays 5 * 27 = 135, while Rainbow
  // changes the ball and pays nothing for that contact.
  struct Case {
    PropType type;
    double cash;        // paid for the contact on the working prop (income of a level-3 ball: 27)
    bool rainbow;       // the ball afterwards
    int extraBalls;     // balls the contact added
    float cd;           // seconds
    double coolingCash;  // paid for a second contact during the cooldown
  };
  const Case cases[] = {
      {PropType::Teleport, 27, false, 0, 3, 27},  {PropType::X5Income, 135, false, 0, 5, 27},
      {PropType::Split, 27, false, 1, 3, 27},     {PropType::Rainbow, 0, true, 0, 3, 27},
      {PropType::Balloon, 27, false, 0, 10, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(gf::EnumName(c.type));
    // Every row starts over: the props are cleared because cylinder 4 takes only one, and balls
    // and gold because the checks below count them.
    Props().SetOff();
    Props().SetUp();
    Balls().ClearAllBall();
    CurrencyMgr::Instance().SetGold(0);
    BasePropView* prop = Use(c.type, 4);
    const int before = Balls().BallNum();
    BallView* ball = Touch(4);
    EXPECT_DOUBLE_EQ(Cash(), c.cash);
    EXPECT_EQ(ball->IsRainbow(), c.rainbow);
    EXPECT_EQ(Balls().BallNum() - before, 1 + c.extraBalls);
    // No frame has run since the contact, so the timer still holds its full starting value.
    EXPECT_FLOAT_EQ(prop->GetCDTimer(), c.cd);
    EXPECT_TRUE(prop->Ring().IsShown());
    // Back to zero, so that the second contact's pay is seen on its own.
    CurrencyMgr::Instance().SetGold(0);
    BallView* second = Touch(4);
    EXPECT_DOUBLE_EQ(Cash(), c.coolingCash) << "a cooling prop leaves the cylinder to pay";
    EXPECT_FALSE(second->IsRainbow());
    EXPECT_EQ(Balls().BallNum() - before, 2 + c.extraBalls) << "a cooling prop adds no ball";
  }
}

TEST_F(PropEffectTest, TeleportPutsTheBallAtTheTopAtRest) {
  Use(PropType::Teleport, 4);
  BallView* ball = Balls().AddBall(Cylinder(4).trans()->position(), 3);
  ball->GetRigidbody()->SetVelocity({2, -5, 0});
  Cylinder(4).BeBallCollider(*ball);
  // Both the fall and the sideways speed set above must be gone, not just the position changed.
  EXPECT_EQ(ball->trans()->position(), glm::vec3(0, 2, 0));
  EXPECT_EQ(ball->GetRigidbody()->velocity(), glm::vec3(0.0f));
}

// The copy has the first ball's level, mirrored horizontal speed, and is an ordinary ball even
// when the first is a rainbow ball.
TEST_F(PropEffectTest, SplitMakesAMirroredOrdinaryCopy) {
  BasePropView* prop = Use(PropType::Split, 4);
  BallView* ball = Balls().AddBall(Cylinder(4).trans()->position(), 5);
  ball->BeComeRainBow();
  ball->GetRigidbody()->SetVelocity({1.5f, -2.0f, 0.0f});
  Cylinder(4).BeBallCollider(*ball);
  // A new ball goes to the end of the list. Had no copy been made, the last entry would be the
  // first ball itself, which the next check catches.
  BallView* copy = Balls().baseJustViewCtr.Views[Balls().BallNum() - 1];
  ASSERT_NE(copy, ball);
  // Both balls are set 0.4 below the prop's model, at the same point; only the sign of their
  // horizontal speed parts them.
  const glm::vec3 at = prop->Modle()->transform().position() + glm::vec3(0, -0.4f, 0);
  EXPECT_EQ(ball->trans()->position(), at);
  EXPECT_EQ(copy->trans()->position(), at);
  EXPECT_EQ(copy->GetLV(), 5);
  EXPECT_FALSE(copy->IsRainbow());
  EXPECT_TRUE(ball->IsRainbow());
  EXPECT_EQ(copy->GetRigidbody()->velocity(), glm::vec3(-1.5f, -2.0f, 0.0f));
  EXPECT_EQ(ball->GetRigidbody()->velocity(), glm::vec3(1.5f, -2.0f, 0.0f));
}

TEST_F(PropEffectTest, RainbowBallOnRainbowPropEarnsNothingAndStillCoolsDown) {
  BasePropView* prop = Use(PropType::Rainbow, 4);
  BallView* ball = Balls().AddBall(Cylinder(4).trans()->position(), 3);
  ball->BeComeRainBow();
  Cylinder(4).BeBallCollider(*ball);
  EXPECT_DOUBLE_EQ(Cash(), 0);
  EXPECT_TRUE(ball->IsRainbow());
  EXPECT_FLOAT_EQ(prop->GetCDTimer(), 3);
}

TEST_F(PropEffectTest, X5IncomeIgnoresTheBoostWhileWorkingOnly) {
  BoostModule::Instance().StartBoost(60.0f);
  Use(PropType::X5Income, 4);
  Touch(4);
  // The boost doubles normal income, but here the pay stays 5 * 27 = 135, not 270. The second
  // contact meets a cooling prop and adds 2 * 27 = 54, for 189 in all.
  EXPECT_DOUBLE_EQ(Cash(), 135);
  Touch(4);
  EXPECT_DOUBLE_EQ(Cash(), 135 + 54) << "cooling: income times the boost";
}

// The cooldown drains the ring and ends; the prop works again.
TEST_F(PropEffectTest, CooldownRunsDownAndTheRingHides) {
  BasePropView* prop = Use(PropType::Teleport, 4);
  Touch(4);
  // Half of Teleport's 3 s, so the ring is half full; the next 1.6 s bring the total to 3.1 s,
  // just past the end.
  PropFrames(1.5f);
  EXPECT_NEAR(prop->GetCDTimer(), 1.5f, 1e-3f);
  EXPECT_TRUE(prop->Ring().IsShown());
  EXPECT_NEAR(prop->Ring().fillImg->fillAmount(), 0.5f, 1e-3f);
  PropFrames(1.6f);
  EXPECT_TRUE(prop->Working());
  EXPECT_FALSE(prop->Ring().IsShown());
}

TEST_F(PropEffectTest, GarbageCanSwallowsTenThenThrowsFifteenOverOneAndAHalfSeconds) {
  auto* can = static_cast<GarbageCanView*>(Use(PropType::GarbageCan, 4));
  // Levels alternate 2, 3, 2 and so on; with the tenth ball the can has taken five of each, and
  // the thrown balls are checked against these two levels.
  for (int i = 0; i < 9; ++i) Touch(4, 2 + i % 2);
  EXPECT_EQ(Count(can, "txtNum"), "9/10");
  Balls().Update();
  EXPECT_EQ(LiveBalls(), 0) << "swallowed balls are gone";
  Touch(4, 3);
  EXPECT_TRUE(can->InPush());
  EXPECT_FLOAT_EQ(can->GetCDTimer(), 15.0f);
  // Clears away the tenth ball before counting starts, so that a rise in BallNum below means a
  // thrown ball.
  Balls().Update();
  std::vector<int> outAt;  // frames (of 0.02 s) at which a ball came out
  for (int frame = 0; frame < 100; ++frame) {
    const int before = Balls().BallNum();
    PropFrames(0.02f);
    if (Balls().BallNum() > before) outAt.push_back(frame);
  }
  ASSERT_EQ(outAt.size(), 15u);
  EXPECT_EQ(outAt.front(), 0) << "the first ball comes at once";
  // Fifteen balls leave fourteen gaps of about 0.1 s, so first and last are 1.4 s apart.
  EXPECT_NEAR((outAt.back() - outAt.front()) * 0.02f, 1.4f, 0.05f);
  for (int i = 0; i < Balls().BallNum(); ++i) {
    BallView* out = Balls().baseJustViewCtr.Views[i];
    if (out->IsOver() || out->trans() == nullptr) continue;
    EXPECT_TRUE(out->GetLV() == 2 || out->GetLV() == 3);
    // With no physics in PropFrames the balls keep the speed they were thrown with, so it can be
    // compared exactly.
    EXPECT_FLOAT_EQ(out->GetRigidbody()->velocity().y, 3.0f);
    EXPECT_LE(std::abs(out->GetRigidbody()->velocity().x), 1.0f);
  }
  const int balls = Balls().BallNum();
  Touch(4);
  EXPECT_EQ(Balls().BallNum(), balls + 1) << "resting: nothing swallowed";
  // The cooldown counts from the tenth ball, not from the end of the throwing: 100 frames of 0.02
  // s are 2 s, plus 13 s makes 15 s.
  PropFrames(13.0f);
  EXPECT_TRUE(can->Working()) << "15 s after the tenth ball";
  EXPECT_EQ(Count(can, "txtNum"), "0/10");
}

TEST_F(PropEffectTest, GoldenEggPaysAFifteenthOfTheRewardValueOnTheFifteenthContact) {
  auto* egg = static_cast<GoldEggView*>(Use(PropType::GoldenEggs, 4));
  for (int i = 0; i < 14; ++i) Touch(4);
  EXPECT_EQ(Count(egg, "txtNum"), "14/15");
  // The contacts before the last one pay as usual: 14 * 27 = 378.
  EXPECT_DOUBLE_EQ(Cash(), 14 * 27);
  ASSERT_NE(egg->Burst(), nullptr);
  EXPECT_FALSE(egg->Burst()->IsBursting());
  Touch(4);
  // The division is done in float and widened afterwards, as the exact comparison with Payout
  // needs the same rounding.
  const double payout = static_cast<float>(FlyRewardMgr::Instance().GetFlyRewardValue()) / 15.0f;
  EXPECT_DOUBLE_EQ(GoldEggView::Payout(), payout);
  EXPECT_DOUBLE_EQ(Cash(), std::round(15 * 27 + payout)) << "the balance keeps whole cash";
  EXPECT_TRUE(egg->Burst()->IsBursting());
  EXPECT_FALSE(egg->RemainText()->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(egg->GetCDTimer(), 15.0f);
  // The steps follow the shell through its cooldown: burst over by 2.1 s, full size again by 2.7
  // s, and at 15.2 s the prop works with its counter back at zero.
  PropFrames(2.1f);
  EXPECT_FALSE(egg->Burst()->IsBursting());
  PropFrames(0.6f);
  EXPECT_NEAR(egg->Burst()->transform().localScale().x, 1.0f, 1e-3f) << "the shell grew back";
  PropFrames(12.5f);
  EXPECT_TRUE(egg->Working());
  EXPECT_EQ(Count(egg, "txtNum"), "0/15");
}

TEST_F(PropEffectTest, BalloonLiftsTheBallToHeightThreeThenLetsGo) {
  Use(PropType::Balloon, 4);
  BallView* ball = Touch(4);
  EXPECT_EQ(Props().JustViewNum(), 1);
  EXPECT_FALSE(ball->GetRigidbody()->useGravity());
  const float y0 = ball->trans()->position().y;
  PropFrames(0.5f);
  // The balloon climbs 3 units per second, so half a second gives 1.5. It moves the position
  // itself; the body's velocity stays zero.
  EXPECT_NEAR(ball->trans()->position().y, y0 + 1.5f, 0.05f);
  EXPECT_EQ(ball->GetRigidbody()->velocity(), glm::vec3(0.0f));
  // This is the time for the whole climb from y0, of which 0.5 s is already done, so the ball
  // passes height 3 with half a second to spare.
  PropFrames((3.0f - y0) / 3.0f);
  EXPECT_EQ(Props().JustViewNum(), 0);
  EXPECT_GE(ball->trans()->position().y, 3.0f);
  EXPECT_TRUE(ball->GetRigidbody()->useGravity()) << "released, it falls again";
}

TEST_F(PropEffectTest, BalloonLetsGoOfABallThatEnds) {
  Use(PropType::Balloon, 4);
  BallView* ball = Touch(4);
  // The ball ends while it still hangs on the balloon; two frames must be enough for the balloon
  // to go as well.
  Balls().RemoveBall(ball);
  PropFrames(0.04f);
  EXPECT_EQ(Props().JustViewNum(), 0);
}

class NewGearTest : public PropEffectTest {
 protected:
  void SetUp() override {
    PropEffectTest::SetUp();
    RegisterGearModels();
    GearPosMgr::Instance().Init();
    GearWorldInfoMgr::Instance().Init();
    GearMgr::Instance().SetUp();
  }
  void TearDown() override {
    // Gears go before the tower and props they were set up after.
    GearMgr::Instance().SetOff();
    PropEffectTest::TearDown();
  }
  void PlaceholderRound();
  static int Gears() { return GearMgr::Instance().GearNum(); }
  // Counts active objects of that name directly under the pool's transform; one that was handed
  // back is inactive and drops out of the count.
  static int ActiveNamed(const std::string& name) {
    int n = 0;
    for (gf::Transform* t : ObjectPool::Instance().PoolTrans()->children()) {
      if (t->gameObject().name() == name && t->gameObject().activeSelf()) ++n;
    }
    return n;
  }
};

TEST_F(NewGearTest, TwentiethContactGivesAGearOnAFreeCell) {
  BasePropView* prop = Use(PropType::NewGear, 4);
  const int before = Gears();
  // One contact short of the goal: the counter shows 19 and the board is unchanged, so the gear
  // can only come from the twentieth.
  for (int i = 0; i < 19; ++i) Touch(4);
  EXPECT_EQ(Gears(), before);
  EXPECT_EQ(Count(prop, "GearItem/txtNum"), "19/20");
  Touch(4);
  EXPECT_EQ(Gears(), before + 1);
  EXPECT_FLOAT_EQ(prop->GetCDTimer(), 120.0f);
}

// A full board, and a board whose only free cell is the one of the gear being dragged.
TEST_F(NewGearTest, NoFreeCellShowsThePlaceholderAndStillCoolsDown) {
  for (const bool dragging : {false, true}) {
    SCOPED_TRACE(dragging ? "dragging" : "full");
    Props().SetOff();
    Props().SetUp();
    GearMgr::Instance().SetOff();
    GearMgr::Instance().SetUp();
    CellIndex cell, last;
    // Fills the board until no cell is free; last remembers the final cell filled.
    while (GearMgr::Instance().HasEmptyPos(cell)) {
      GearMgr::Instance().CreatGearView(std::make_shared<GearInfo>(GearType::Income, 1), cell,
                                        GearPosMgr::Instance().Index2Pos(cell));
      last = cell;
    }
    // Takes that gear's cell off the board as picking it up does. It is then the only empty cell,
    // and the prop must not put a gear there.
    if (dragging) GearMgr::Instance().RemoveIndexWhenDrag(last);
    PlaceholderRound();
  }
}

// Shared by both cases: twenty contacts with nowhere to put a gear. The gear count must stay the
// same, and the 120 s cooldown must start all the same.
void NewGearTest::PlaceholderRound() {
  const int before = Gears();
  BasePropView* prop = Use(PropType::NewGear, 4);
  for (int i = 0; i < 20; ++i) Touch(4);
  EXPECT_EQ(Gears(), before);
  EXPECT_FLOAT_EQ(prop->GetCDTimer(), 120.0f);
  // The name may also match level 1 gears on the board, so the check after 4 s asks for one fewer
  // than now rather than for zero.
  const int flying = ActiveNamed("Gear_Lv1(Clone)");
  EXPECT_GE(flying, 1);
  PropFrames(4.0f);
  EXPECT_EQ(ActiveNamed("Gear_Lv1(Clone)"), flying - 1) << "the placeholder went back to the pool";
}

}  // namespace
