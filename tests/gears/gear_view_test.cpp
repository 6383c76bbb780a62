/*
 * Checks gears as they are shown and as they run: fill speed, speed caption, model, filling,
 * merging and upgrading. The first two tests call static functions of BallGearView with plain
 * numbers. The rest put gears on the board, where meshing neighbours form one piece and its income
 * gears speed up the ball gear. Placing or upgrading a gear refreshes speed, caption and badge, so
 * the tests read them straight afterwards.
 */
#include "GearTest.h"

#include "gears/BallGearView.h"
#include "gears/GearModle.h"
#include "gears/IncomeGearView.h"

namespace {

using GearViewTest = GearTest;

// Speed is 4/6 halved for each level above 1, times the income bonus, times the area factor.
// Income bonuses are added, not multiplied: two level 2 gears give 1 + 2 × 0.24 = 1.48, so level 3
// runs at 1/6 × 1.48 = 0.247. The result is raw: 2.27 passes although the board caps the speed at
// 2. Area -1 gives no bonus.
TEST(GearFillSpeed, FollowsLevelIncomeGearsAndArea) {
  struct Case {
    int32_t lv;
    std::vector<int32_t> income;
    int32_t area;
    float speed;
  };
  const Case cases[] = {
      {1, {}, 0, 4.0f / 6.0f},          // 0.67 balls per second
      {2, {}, 0, 2.0f / 6.0f},          // halves per level
      {1, {1}, 0, 4.0f / 6.0f * 1.11f},  // 0.74
      {1, {5}, 0, 4.0f / 6.0f * 3.4f},   // 2.27 before the cap
      {1, {}, 2, 4.0f / 6.0f * 1.2f},   // area 2: × 1.2
      {3, {2, 2}, -1, 1.0f / 6.0f * 1.48f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    EXPECT_NEAR(BallGearView::RawFillSpeed(c.lv, c.income, c.area), c.speed, 1e-5f);
  }
}

// Two decimals are used unless they would read 0.00 for a gear that turns: 0.0051 rounds to 0.01,
// but 0.0049 needs a third decimal and becomes 0.005. A true 0 stays at 0.00.
TEST(GearRateCaption, ShowsTwoDecimalsOrEnoughToReadAsTurning) {
  struct Case {
    float speed;
    const char* text;
  };
  const Case cases[] = {
      {2.0f, "2.00/s"},   {0.6666667f, "0.67/s"},  {0.0051f, "0.01/s"}, {0.0049f, "0.005/s"},
      {0.0f, "0.00/s"},   {std::ldexp(4.0f / 6.0f, -14), "0.00004/s"},  // level 15, alone
      {std::ldexp(4.0f / 6.0f, -29), "0.000000001/s"},                  // level 30: the last digit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BallGearView::RateCaption(c.speed), c.text);
  }
  for (int32_t lv = 1; lv <= 30; ++lv) {
    SCOPED_TRACE(lv);
    const std::string text = BallGearView::RateCaption(BallGearView::RawFillSpeed(lv, {}, 0));
    // A caption with no digit from 1 to 9 would make a slowly turning gear look stopped; this
    // covers the 30 levels of a ball gear standing alone.
    EXPECT_NE(text.find_first_of("123456789"), std::string::npos) << text;
  }
}

// Models repeat after 15 levels: level 16 uses model 1 again and level 30 uses model 15. In the
// second round the ball is drawn at 1.3 times its size, which tells the two rounds apart.
TEST_F(GearViewTest, ModelsFollowTheLevelRound) {
  struct Case {
    GearType type;
    int32_t lv;
    const char* name;
  };
  const Case cases[] = {{GearType::Ball, 1, "Gear_01(Clone)"},
                        {GearType::Ball, 16, "Gear_01(Clone)"},
                        {GearType::Ball, 30, "Gear_15(Clone)"},
                        {GearType::Income, 16, "Gear_Lv1(Clone)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    gf::GameObject* model = GearModle(c.type, c.lv);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), c.name);
    EXPECT_FALSE(model->Find("gear-wheel/gearOutline")->activeSelf());
    EXPECT_FALSE(model->Find("gear-wheel/gearMask")->activeSelf());
    if (c.type == GearType::Ball) {
      EXPECT_FALSE(model->Find("RateGear")->activeSelf());
      EXPECT_FLOAT_EQ(model->Find("Ball")->transform().localScale().x, c.lv > 15 ? 1.3f : 1.0f);
    } else {
      // The label carries the real level, not the one within the round; 16 is the level of the
      // single income case.
      EXPECT_EQ(model->Find("txtNum")->GetComponent<gf::TextMesh>()->text(), "16");
    }
  }
}

TEST_F(GearViewTest, BallGearCaptionShowsItsSpeedAndTurnsRedAtTheCap) {
  OpenAreas(5);
  Board().SetUp();
  auto* ball = static_cast<BallGearView*>(Place(GearType::Ball, 1, {3, 1}));
  EXPECT_EQ(ball->text()->text(), "0.67/s");
  EXPECT_EQ(ball->text()->color(), glm::vec4(1.0f));
  // GearModle returns this part switched off; it is on once the gear stands on the board.
  EXPECT_TRUE(ball->Root()->Find("RateGear")->activeSelf());
  ASSERT_NE(ball->payoutText(), nullptr);
  EXPECT_EQ(ball->payoutText()->text(), "+3");
  ASSERT_NE(ball->maxBadge(), nullptr);
  EXPECT_FALSE(ball->maxBadge()->activeSelf());

  // Diagonal neighbours do not mesh: no bonus.
  Place(GearType::Income, 5, {4, 2});
  EXPECT_EQ(ball->text()->text(), "0.67/s");
  Place(GearType::Income, 5, {4, 1});
  // The gear at {4, 1} meshes with the ball gear and with the one at {4, 2}, so both now count.
  // Uncapped, the speed would be 4/6 × (1 + 2 × 2.4) = 3.87, hence the cap of 2, the red text and
  // the badge.
  EXPECT_FLOAT_EQ(ball->GetFillSpeed(), 2.0f);
  EXPECT_EQ(ball->text()->text(), "2.00/s");
  EXPECT_EQ(ball->text()->color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(ball->maxBadge()->activeSelf());

  ball->Upgrade();  // two level-5 income gears: 2 × 5.8 / 6 = 1.93, below the cap again
  EXPECT_EQ(ball->text()->text(), "1.93/s");
  EXPECT_FALSE(ball->maxBadge()->activeSelf());
  // The payout rises from 3 to 9 with this level while the speed halves.
  EXPECT_EQ(ball->payoutText()->text(), "+9");
}

TEST_F(GearViewTest, FillCompletesOnceDropsTheExcessAndShowsTheLevel) {
  Board().SetUp();
  auto* ball = static_cast<BallGearView*>(Place(GearType::Ball, 1, {3, 1}));
  // Fill takes seconds: 0.6 s at 4/6 balls per second gives 0.4. The next 1.8 s add 1.2, and the
  // 0.6 beyond the full ball is dropped rather than carried over.
  EXPECT_FALSE(ball->Fill(0.6f));  // 0.4
  EXPECT_TRUE(ball->Fill(1.8f));   // 1.6: one ball, restarting at 0
  EXPECT_EQ(ball->GetFillRate(), 0.0f);

  // FillOnece takes its time from the frame, so the frame length is set first: 0.75 × 4/6 = 0.5.
  gf::time::BeginFrame(0.75f);
  ball->FillOnece();  // 0.5
  const float y = ball->SphereMask()->material().GetFloat("_YRange");
  // The mask height runs in a line from -0.18 when empty over a range of 0.31, so half full gives
  // -0.025.
  EXPECT_NEAR(y, -0.18f + 0.5f * 0.31f, 1e-5f);
  EXPECT_TRUE(ball->SphereMask()->gameObject().activeSelf());
}

TEST_F(GearViewTest, MergeNeedsSameTypeAndLevelBelowThirty) {
  Board().SetUp();
  OpenAreas(5);
  const BaseGearView* ball3 = Place(GearType::Ball, 3, {3, 1});
  const BaseGearView* ball30 = Place(GearType::Ball, 30, {4, 1});
  struct Case {
    const BaseGearView* target;
    GearType type;
    int32_t lv;
    bool merges;
  };
  // One matching pair, then a different type, a different level, and a pair that matches but has
  // no level 31 to become.
  const Case cases[] = {{ball3, GearType::Ball, 3, true},
                        {ball3, GearType::Income, 3, false},
                        {ball3, GearType::Ball, 4, false},
                        {ball30, GearType::Ball, 30, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(BaseGearView::CheckCanMerge(*c.target, c.type, c.lv), c.merges);
  }
}

TEST_F(GearViewTest, UpgradeHalvesTheSpeedAndKeepsThePiece) {
  OpenAreas(5);
  Board().SetUp();
  Place(GearType::Income, 1, {4, 1});
  auto* ball = static_cast<BallGearView*>(Place(GearType::Ball, 1, {3, 1}));
  const float before = ball->GetFillSpeed();
  ball->Upgrade();
  EXPECT_EQ(ball->LV(), 2);
  EXPECT_EQ(ball->LogBelongOnePiece().size(), 2u);
  // The income bonus stays because the gear is still in its piece of two: 0.74 becomes 0.37, not
  // the 0.33 of a gear alone.
  EXPECT_FLOAT_EQ(ball->GetFillSpeed(), before / 2.0f);
  // The view object stays the same while its model becomes the one for level 2.
  EXPECT_EQ(ball->Root()->name(), "Gear_02(Clone)");
}

}  // namespace
