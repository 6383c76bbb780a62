// The new-gear reveal: a merge that beats its type's record saves the record and opens the
// reveal; a merge that only matches it, or one of the other type's records, does not.
#include "app/Launch.h"
#include "frame/GameStateMgr.h"
#include "gears/GearMgr.h"
#include "gears/ShowNewGearMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/FreshGameTest.h"
#include "support/TestHost.h"
#include "ui/NewGearWindow.h"
#include "ui/WindowMgr.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// One merge of two equal gears, with the records before and after it. Gear type 1 counts towards
// the ball record and type 0 towards the income record; the merged gear has level lv + 1.
struct RevealCase {
  const char* name;
  int32_t ballRecord, incomeRecord;  // saved before the run
  int gearType;                       // of the two merged gears
  int32_t lv;                         // their level
  bool shown;
  int32_t ballAfter, incomeAfter;
  const char* income;  // the income row's text; nullptr: hidden
};

class NewGearRevealTest : public FreshGameTest, public ::testing::WithParamInterface<RevealCase> {
 protected:
  // Writes the records and the board into the save before the game starts, as they are to be
  // loaded from there. Its name hides the component of the same name, hence the leading :: below.
  void Launch(const RevealCase& c) {
    LocalSave::SetInt(ShowNewGearMgr::MaxGetBallGear_SAVE_KEY, c.ballRecord);
    LocalSave::SetInt(ShowNewGearMgr::MaxGetLevelGear_SAVE_KEY, c.incomeRecord);
    // Doubled braces are fmt's escape for a literal brace. The two gears differ only in y, so they
    // can merge.
    const auto gear = [&](int y) {
      return fmt::format(R"({{"GearType":{0},"LV":{1},"PosIndex":{{"x":1,"y":{2}}}}})", c.gearType, c.lv, y);
    };
    LocalSave::SetString("World_0_SAVEKEY", "{\"gearInfos\":[" + gear(1) + "," + gear(2) + "]}");
    gf::GameObject::Create("Launch")->AddComponent<::Launch>();
    host.Run(engine, 62);
    ASSERT_EQ(GameStateMgr::Instance().CurState(), GameState::Battle);
    // Both gears must have been loaded, or the merge in the test would have nothing to work on.
    ASSERT_EQ(GearMgr::Instance().GearNum(), 2);
  }
  TestHost host;
  gf::Engine engine{host};
};

TEST_P(NewGearRevealTest, OpensOnlyForANewRecord) {
  const RevealCase c = GetParam();
  Launch(c);
  ASSERT_TRUE(GearMgr::Instance().OnEndMoveGear({1, 2}, {1, 1}, glm::vec3(0.0f)));
  host.Run(engine, 2);
  EXPECT_EQ(GearMgr::Instance().GearNum(), 1);
  EXPECT_EQ(WindowMgr::Instance().IsOpen("NewGearWindow"), c.shown);
  EXPECT_EQ(ShowNewGearMgr::Instance().MaxGetBallGear(), c.ballAfter);
  EXPECT_EQ(ShowNewGearMgr::Instance().MaxGetLevelGear(), c.incomeAfter);
  EXPECT_EQ(LocalSave::GetInt(ShowNewGearMgr::MaxGetBallGear_SAVE_KEY), c.ballAfter);
  EXPECT_EQ(LocalSave::GetInt(ShowNewGearMgr::MaxGetLevelGear_SAVE_KEY), c.incomeAfter);
  if (!c.shown) return;
  NewGearWindow* reveal = NewGearWindow::Instance();
  ASSERT_NE(reveal->modle(), nullptr);
  EXPECT_NE(reveal->RotateCenter, nullptr);
  EXPECT_EQ(reveal->InconmeRoot->activeSelf(), c.income != nullptr);
  if (c.income != nullptr) {
    EXPECT_EQ(reveal->textIncome->text(), c.income);
  }
  // The celebration: the new level on its badge, which pops in and rests at full size, and a
  // confetti shower that ends on its own.
  EXPECT_EQ(reveal->textLevel->text(), fmt::format("LV {0}", c.lv + 1));
  EXPECT_TRUE(reveal->burst().Showering());
  host.Run(engine, 120);
  EXPECT_FALSE(reveal->burst().Showering());
  EXPECT_FLOAT_EQ(reveal->levelBadge->transform().localScale().x, 1.0f);
  reveal->buttonOK->onClick.Invoke();
  host.Run(engine, 30);
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewGearWindow"));
  EXPECT_EQ(reveal->modle(), nullptr);
}

// Two level 1 ball gears make level 2, which beats a record of 1 but only equals a record of 2. In
// the third case level 3 beats the income record of 2 although the ball record stands at 10, so
// the records are compared separately. In the last, 9 + 1 = 10 beats 6.
INSTANTIATE_TEST_SUITE_P(Records, NewGearRevealTest, ::testing::Values(
    RevealCase{"FirstBallMerge", 1, 1, 1, 1, true, 2, 1, "9 / ball"},
    RevealCase{"BallRecordMatched", 2, 1, 1, 1, false, 2, 1, nullptr},
    RevealCase{"IncomeUnderHighBalls", 10, 2, 0, 2, true, 10, 3, nullptr},
    RevealCase{"HighBallLevel", 6, 1, 1, 9, true, 10, 1, "59K / ball"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
