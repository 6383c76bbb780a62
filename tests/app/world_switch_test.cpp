// Switching worlds: the iris covers the screen, the played world is torn down and the next one
// built from its own records, and a world left behind is found as it was on the way back.
#include "app/BattleState.h"
#include "app/Launch.h"
#include "economy/CurrencyMgr.h"
#include "frame/CameraMgr.h"
#include "frame/GameStateMgr.h"
#include "frame/MainCameraState.h"
#include "frame/PlayerInputMgr.h"
#include "frame/Send.h"
#include "gears/GearMgr.h"
#include "gears/GearStoneMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "gears/UpgradeMgr.h"
#include "gears/Constant.h"
#include "persistence/LocalSave.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "props/PropMgr.h"
#include "props/PropViewMgr.h"
#include "support/FreshGameTest.h"
#include "support/TestHost.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "ui/BlackFocusWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/WindowMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What a player sees of one world.
struct WorldLook {
  double gold;
  // Gears on the board and gears in the saved records are counted separately, so a board that no
  // longer agrees with its records shows up.
  int32_t gearViews;
  size_t gearRecords;
  int32_t ballGrade;
  int32_t incomeGrade;
  int32_t cylinders;
  // Levels of the gears in the shop, in slot order; 0 marks an empty slot.
  std::vector<int32_t> offers;
  int32_t props;
  // Compares every member, gold included, without tolerance: a world has to come back exactly as
  // it was left.
  bool operator==(const WorldLook&) const = default;
};

// Reads everything from the managers of the current world, so it describes the new world only once
// a switch has gone through.
WorldLook Look() {
  WorldLook look{CurrencyMgr::Instance().Gold(),
                 GearMgr::Instance().GearNum(),
                 GearWorldInfoMgr::Instance().GetCurWorldInfo().gearInfos.size(),
                 UpgradeMgr::Instance().GetCurBallLV(),
                 UpgradeMgr::Instance().GetCurIncomeLV(),
                 CylinderWorldInfoMgr::Instance().GetCurWorldInfo().HasCylineder(),
                 {},
                 PropViewMgr::Instance().PropNum()};
  for (const auto& offer : GearStoneMgr::Instance().GetInshopGears()) look.offers.push_back(offer ? offer->LV() : 0);
  return look;
}

class WorldSwitchTest : public FreshGameTest {
 protected:
  // Stores the current and the highest unlocked world before the component is created, then runs
  // past the one-second load into battle.
  void Launch(int32_t world, int32_t unlocked) {
    LocalSave::SetInt("CurWorldIndex_SAVE_KEY", world);
    LocalSave::SetInt("HasUnlockWorld_SAVE_KEY", unlocked);
    gf::GameObject::Create("Launch")->AddComponent<::Launch>();
    RunFrames(62);
    ASSERT_EQ(GameStateMgr::Instance().CurState(), GameState::Battle);
  }
  void RunFrames(int n) { host.Run(engine, n); }
  // Frames until the switch has run and the iris is open again.
  void RunSwitch() { RunFrames(130); }
  int32_t World() const { return GearWorldInfoMgr::Instance().CurWorldIndex(); }
  // Gives null when the current camera stage is of another type, so a test checks it before use.
  MainCameraState* Camera() const { return dynamic_cast<MainCameraState*>(CameraMgr::Instance().CurStage()); }

  TestHost host;
  gf::Engine engine{host};
};

TEST_F(WorldSwitchTest, EachWorldKeepsItsOwnBoardCashTowerAndProps) {
  // World 0 gets a gear, a grade, cash, a layer and a prop that a new world doesn't have. Anything
  // carried over into world 1 would therefore show.
  LocalSave::SetString("World_0_SAVEKEY",
                       R"({"gearInfos":[{"GearType":1,"LV":2,"PosIndex":{"x":1,"y":1}}]})");
  LocalSave::SetInt("Ball_0_SAVE_KEY", 3);
  Launch(0, 1);
  CurrencyMgr::Instance().SetGold(12345.0);
  CylinderWorldInfoMgr::Instance().GetCurWorldInfo().AddCylineder();
  PropMgr::Instance().UseProp(PropType::Balloon, 0);
  // Leaves the battle in its prop state, so the later check for InBattle proves that the switch
  // resets it.
  BattleState::Instance->ChangeToPropState();
  RunFrames(2);
  const WorldLook first = Look();
  // These checks make sure the values really differ from a new world's; otherwise the comparisons
  // after the switch would prove nothing.
  ASSERT_EQ(first.gearViews, 1);
  ASSERT_EQ(first.ballGrade, 3);
  ASSERT_EQ(first.props, 1);

  GearWorldInfoMgr::Instance().TurnRightWorld();
  // No frame has run since the turn, so input must be blocked within the call itself.
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::BlockInput);
  RunFrames(30);  // the iris is half closed: the old world still runs, without input
  EXPECT_EQ(World(), 0);
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::BlockInput);
  RunSwitch();
  ASSERT_EQ(World(), 1);
  EXPECT_EQ(BattleState::Instance->CurState(), BattleStateType::InBattle);
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::GameState);
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("BlackFocusWindow"));
  const WorldLook second = Look();
  // World 1 has no saved records and has to start from defaults: no cash, an empty board and grade
  // 1.
  EXPECT_EQ(second.gold, 0.0);
  EXPECT_EQ(second.gearViews, 0);
  EXPECT_EQ(second.ballGrade, 1);
  EXPECT_EQ(second.props, 0);
  EXPECT_LT(second.cylinders, first.cylinders);

  GearWorldInfoMgr::Instance().TurnLeftWorld();
  RunFrames(1);
  RunSwitch();
  ASSERT_EQ(World(), 0);
  // The full comparison also covers the shop offers and the record count, which aren't checked one
  // by one above.
  EXPECT_EQ(Look(), first);
}

TEST_F(WorldSwitchTest, InputStaysBlockedUntilTheNewWorldRunsAndTheCameraIsBackAtTheTop) {
  Launch(0, 1);
  ASSERT_NE(Camera(), nullptr);
  // Taken before the camera is sent down, as the height it must return to.
  const float top = Camera()->MaxCameraY;
  CylinderWorldInfoMgr::Instance().GetCurWorldInfo().AddCylineder();
  Send::SendMsg(SendType::SetCameraY, MsgArgs{-50.0f});
  RunFrames(10);
  // The camera must really have left the top, or finding it there after the switch would mean
  // nothing.
  ASSERT_LT(Camera()->Goal, top);

  std::vector<PlayerInputEnum> inputWhileCovered;
  GameStateMgr::Instance().SwitchToWorld(1);
  BlackFocusWindow* iris = BlackFocusWindow::Instance();
  ASSERT_NE(iris, nullptr);
  // Stops on the very frame the world changes, so the iris can be read at that moment. The limit
  // of 200 frames ends the loop if the switch never happens, and the check after it then fails.
  for (int frame = 0; frame < 200 && World() == 0; ++frame) {
    // Sampled before each frame, while the old world is still current; the first sample comes
    // straight after SwitchToWorld.
    inputWhileCovered.push_back(PlayerInputMgr::Instance().CurState());
    RunFrames(1);
  }
  ASSERT_EQ(World(), 1);
  for (PlayerInputEnum input : inputWhileCovered) EXPECT_EQ(input, PlayerInputEnum::BlockInput);
  // The world changed under a fully covered screen, and the iris opens from there.
  EXPECT_FLOAT_EQ(iris->ShadyTransition->GetFloat("_CullProcess"), 0.0f);
  // Input comes back together with the new world and doesn't wait for the iris to finish opening.
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::GameState);
  EXPECT_EQ(Camera()->Goal, top);
  RunSwitch();
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("BlackFocusWindow"));
}

// A starting world, which arrows it shows, and where a turn each way leads. At either end the turn
// leads back to the same world.
struct ArrowCase {
  int32_t world;
  bool left;
  bool right;
  int32_t afterLeft;   // where the left turn ends
  int32_t afterRight;  // where the right turn ends
};

// The base fixture is already a gtest Test, so only the parameter interface is added; Launch and
// RunSwitch are inherited.
class WorldArrowsTest : public WorldSwitchTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(WorldArrowsTest, ShowAndTurnWithinTheWorlds) {
  const ArrowCase c = GetParam();
  // With every world unlocked the right arrow leads to a world and not to the purchase offer.
  Launch(c.world, GearWorldInfoMgr::MaxWorld);
  MainWindow* main = WindowMgr::Instance().GetWindow<MainWindow>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->turnWorldModule->btnLeft->gameObject().activeSelf(), c.left);
  EXPECT_EQ(main->turnWorldModule->btnRight->gameObject().activeSelf(), c.right);
  GearWorldInfoMgr::Instance().TurnLeftWorld();
  RunSwitch();
  EXPECT_EQ(World(), c.afterLeft);
  // The left turn may have moved on, so the index is put back for both turns to start from the
  // same world.
  GearWorldInfoMgr::Instance().SetCurWorldIndex(c.world);
  GearWorldInfoMgr::Instance().TurnRightWorld();
  RunSwitch();
  EXPECT_EQ(World(), c.afterRight);
}

// The first world stays at 0 on a left turn, world 5 reaches 4 and 6, and the last stays at 10 on
// a right turn.
INSTANTIATE_TEST_SUITE_P(Edges, WorldArrowsTest,
                         ::testing::Values(ArrowCase{0, false, true, 0, 1}, ArrowCase{5, true, true, 4, 6},
                                           ArrowCase{10, true, false, 9, 10}));

TEST_F(WorldSwitchTest, TheRightArrowOffersTheNextWorldAndTheOfferPaysOnce) {
  // Only world 0 is unlocked, which makes the right arrow open the offer.
  Launch(0, 0);
  CurrencyMgr::Instance().SetGold(0.5 * Constant::UnlockNextWorld);
  WindowMgr::Instance().GetWindow<MainWindow>()->turnWorldModule->btnRight->onClick.Invoke();
  ASSERT_TRUE(WindowMgr::Instance().IsOpen("NewWorldWindow"));
  NewWorldWindow* offer = NewWorldWindow::Instance();
  EXPECT_TRUE(offer->ButnBlock->activeSelf());
  // Called directly, past the button, so Buy itself has to refuse when half the price is all there
  // is.
  offer->Buy();  // too poor: nothing happens
  EXPECT_EQ(GearWorldInfoMgr::Instance().HasUnlockWorld(), 0);
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("NewWorldWindow"));

  CurrencyMgr::Instance().SetGold(3.0 * Constant::UnlockNextWorld);
  // The block disappears with the change of gold, before another frame runs.
  EXPECT_FALSE(offer->ButnBlock->activeSelf());
  offer->btnGoNewWorld->onClick.Invoke();
  // Three prices were available, so a second purchase could have been paid for. Two prices left
  // and one world unlocked show that the second click did nothing.
  offer->btnGoNewWorld->onClick.Invoke();
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 2.0 * Constant::UnlockNextWorld);
  EXPECT_EQ(GearWorldInfoMgr::Instance().HasUnlockWorld(), 1);
  RunSwitch();
  // Buying also starts the switch: the test makes no turn of its own, yet ends in world 1.
  EXPECT_EQ(World(), 1);
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewWorldWindow"));
}

}  // namespace
