// The three guide chains over a running board and the shipped windows: when each starts, how its
// steps follow the player, that a finished chain never runs again, and that quitting midway
// starts it over.
#include "gears/StoreTest.h"

#include "frame/FindCtrl.h"
#include "frame/ObjectPool.h"
#include "frame/PlayerInputMgr.h"
#include "frame/Send.h"
#include "gears/GearMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "persistence/LocalSave.h"
#include "persistence/RefDataMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiTrail.h"
#include "support/GameWindowsSetUp.h"
#include "tutorial/GuideBuy.h"
#include "tutorial/GuideChainMgr.h"
#include "tutorial/GuideMerge.h"
#include "tutorial/GuideMoveProp.h"
#include "ui/GameWindows.h"
#include "ui/GearStoreWindow.h"
#include "ui/MainWindow.h"
#include "ui/UiWindows.h"
#include "ui/WindowMgr.h"

#include <string>
#include <typeinfo>

namespace {

class GuideChainTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    RefDataMgr::Instance().InitBasic();
    SetUpGameWindows();
    ObjectPool::Instance().Init();
    PlayerInputMgr::Instance().Init();
    PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::GameState);
    Board().SetUp();
    auto* camera = gf::GameObject::Create("Main Camera")->AddComponent<gf::Camera>();
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera->SetPixelSize({720, 1280});
    WindowMgr::Instance().OpenWindow<MainWindow>();
  }

  // The guides as a new start of the app builds them (the save stays).
  static GuideChainMgr& StartGuides() {
    GuideChainMgr& guides = GuideChainMgr::Instance();
    guides.init();
    return guides;
  }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) GuideChainMgr::Instance().Update(1.0f / 60.0f);
  }
  static GuideChain* Chain(const char* name) { return GuideChainMgr::Instance().Find(name); }
  static bool Running(const char* name) { return GuideChainMgr::Instance().IsRunning(Chain(name)); }
  template <class Node>
  static Node* StepOf(const char* name) {
    GuideChain* chain = Chain(name);
    return chain != nullptr ? dynamic_cast<Node*>(chain->CurGuideNode.get()) : nullptr;
  }
  static void Bought() { Send::SendMsg(SendType::HasBuyOne, MsgArgs{0}); }
  static bool Done(const char* name) { return LocalSave::GetBool(name, false); }
};

TEST_F(GuideChainTest, AFreshInstallIsLedFromBuyToPlacingAndTheStoreStaysOpenUntilAPurchase) {
  StartGuides();
  ASSERT_TRUE(Running("GuideBuy"));
  auto* point = StepOf<GuideBuyNode>("GuideBuy");
  ASSERT_NE(point, nullptr);
  Step();
  ASSERT_TRUE(point->finger.has_value());
  EXPECT_NE(point->finger->Guide, nullptr);
  EXPECT_TRUE(point->finger->TipPixels().has_value()) << "the finger rests on the Buy button";
  const auto* hint = FindCtrl<gf::Text>(*point->finger->Guide, "tip/txtTip");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "Tap Buy to get your first gear");
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput);  // the shop is over it
  Step();
  EXPECT_FALSE(point->finger->TipPixels().has_value());
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::GameState);

  WindowMgr::Instance().OpenWindow<GearStoreWindow>();
  Step();
  auto* drag = StepOf<GuideBuyNode2>("GuideBuy");
  ASSERT_NE(drag, nullptr);
  GearStoreWindow* store = WindowMgr::Instance().GetWindow<GearStoreWindow>();
  ASSERT_NE(store->BtnClose, nullptr);
  Step(30);
  EXPECT_FALSE(store->BtnClose->gameObject().activeSelf()) << "the store cannot be closed yet";
  const auto early = drag->finger->TipPixels();
  Step(20);
  ASSERT_TRUE(early && drag->finger->TipPixels());
  EXPECT_NE(*early, *drag->finger->TipPixels()) << "the finger drags";

  Bought();  // any purchase counts, wherever the gear went
  Step();
  EXPECT_FALSE(Running("GuideBuy"));
  EXPECT_TRUE(Done("GuideBuy"));
  EXPECT_TRUE(store->BtnClose->gameObject().activeSelf());
}

// A player who has gears but no saved guide flag (an imported save) is not told to buy the
// first gear, also when the gears are in another world than the current one.
TEST_F(GuideChainTest, APlayerWithGearsIsNotLedToBuyTheFirst) {
  GearWorldInfoMgr& worlds = GearWorldInfoMgr::Instance();
  worlds.SetHasUnlockWorld(1);
  worlds.GetGearWorldInfo(1).gearInfos.push_back(std::make_shared<GearInfo>(GearType::Ball, 4));
  StartGuides();
  Step();
  EXPECT_FALSE(Running("GuideBuy"));
  EXPECT_TRUE(Done("GuideBuy"));
}

// The finger rests below the middle of the button by the button's height over the screen's
// height times 3, in canvas units: on the button's face.
TEST_F(GuideChainTest, TheFingerRestsJustBelowTheButtonItPointsAt) {
  StartGuides();
  auto* point = StepOf<GuideBuyNode>("GuideBuy");
  ASSERT_NE(point, nullptr);
  Step();
  const MainWindow* main = WindowMgr::Instance().GetWindow<MainWindow>();
  const auto button = main->btnBuy->gameObject().GetComponent<gf::RectTransform>()->ScreenRect();
  const auto tip = point->finger->TipPixels();
  ASSERT_TRUE(button && tip);
  const float drop = button->size.y / 1280.0f * 3.0f;  // canvas units, pixels on this screen
  EXPECT_NEAR(tip->x, button->center().x, 0.5f);
  EXPECT_NEAR(tip->y, button->center().y + drop, 0.1f) << "pixels grow downward";
}

// A dialog with a mask (the area tip here) dims the board: the guide, banner and finger, waits
// under it and comes back when it closes.
TEST_F(GuideChainTest, TheGuideWaitsUnderADialogThatCoversTheBoard) {
  StartGuides();
  auto* point = StepOf<GuideBuyNode>("GuideBuy");
  ASSERT_NE(point, nullptr);
  Step();
  ASSERT_TRUE(point->finger->TipPixels().has_value());
  WindowMgr::Instance().OpenWindow("TipUnlockWindow");
  Step();
  EXPECT_FALSE(point->finger->Guide->activeSelf());
  EXPECT_FALSE(point->finger->TipPixels().has_value());
  WindowMgr::Instance().CloseWindow("TipUnlockWindow");
  Step();
  EXPECT_TRUE(point->finger->Guide->activeSelf());
  EXPECT_TRUE(point->finger->TipPixels().has_value());
}

// The streak grows behind the moving fingertip, its older points older, and it starts afresh
// when the drag begins again at the first offer.
TEST_F(GuideChainTest, TheDraggingFingersTrailFollowsTheTipAndClearsWhenTheDragRepeats) {
  StartGuides();
  WindowMgr::Instance().OpenWindow<GearStoreWindow>();
  Step();
  auto* drag = StepOf<GuideBuyNode2>("GuideBuy");
  ASSERT_NE(drag, nullptr);
  gf::UiTrail* trail = drag->finger->trailRenderer;
  ASSERT_NE(trail, nullptr);
  Step(25);  // into the fast middle of the drag
  const std::size_t grown = trail->count();
  EXPECT_GE(grown, 5u);
  EXPECT_GT(trail->age(0), trail->age(grown - 1));
  EXPECT_GT(trail->AlphaAt(trail->age(0)), 0.0f);
  EXPECT_LT(trail->AlphaAt(trail->age(0)), trail->AlphaAt(trail->age(grown - 1)));
  const glm::vec2 head = trail->point(grown - 1);
  Step();
  EXPECT_NE(trail->point(trail->count() - 1), head) << "the newest point moves with the tip";

  float before = drag->finger->timer;
  for (int frame = 0; frame < 90 && drag->finger->timer >= before; ++frame) {
    before = drag->finger->timer;
    Step();
  }
  ASSERT_LT(drag->finger->timer, before) << "the drag repeated";
  EXPECT_LE(trail->count(), 1u) << "no streak back from the end to the start";
}

TEST_F(GuideChainTest, QuittingMidwayStartsTheChainOverAndAFinishedOneNeverRuns) {
  StartGuides();
  WindowMgr::Instance().OpenWindow<GearStoreWindow>();
  Step();
  ASSERT_NE(StepOf<GuideBuyNode2>("GuideBuy"), nullptr);
  StartGuides();  // the next start: the chain is not done, so it begins again
  EXPECT_NE(StepOf<GuideBuyNode>("GuideBuy"), nullptr);

  for (const char* name : {"GuideBuy", "GuideMerge", "GuideMoveProp"}) LocalSave::SetBool(name, true);
  StartGuides();
  Place(GearType::Ball, 1, {1, 1});
  Place(GearType::Ball, 1, {3, 1});
  Bought();
  Send::SendMsg(SendType::GetProp, MsgArgs{0});
  Step();
  EXPECT_TRUE(GuideChainMgr::Instance().ActiverGuideChains.empty());
}

TEST_F(GuideChainTest, TheMergeGuideStartsWithTheSecondLevelOneBallGearAndEndsWithTheMerge) {
  LocalSave::SetBool("GuideBuy", true);
  StartGuides();
  Place(GearType::Ball, 1, {1, 1});
  Place(GearType::Income, 1, {2, 2});
  Bought();
  EXPECT_FALSE(Running("GuideMerge")) << "one level-1 ball gear is not enough";
  Place(GearType::Ball, 1, {3, 1});
  Bought();
  ASSERT_TRUE(Running("GuideMerge"));
  auto* merge = StepOf<GuideMergeNode>("GuideMerge");
  ASSERT_NE(merge, nullptr);
  EXPECT_EQ(merge->formCell, (CellIndex{1, 1}));
  EXPECT_EQ(merge->toCell, (CellIndex{3, 1}));
  Step(10);
  EXPECT_TRUE(Running("GuideMerge"));
  Send::SendMsg(SendType::Merge, MsgArgs{0});
  Step();
  EXPECT_FALSE(Running("GuideMerge"));
  EXPECT_TRUE(Done("GuideMerge"));
}

TEST_F(GuideChainTest, TheMergeGuideEndsAtOnceWhenAGuidedGearIsSold) {
  LocalSave::SetBool("GuideBuy", true);
  StartGuides();
  Place(GearType::Ball, 1, {1, 1});
  Place(GearType::Ball, 1, {3, 1});
  Bought();
  ASSERT_TRUE(Running("GuideMerge"));
  BaseGearView* sold = Board().GetView({3, 1});
  ASSERT_NE(sold, nullptr);
  Board().RemoveIndexWhenDrag({3, 1});  // picked up and dropped on the bin
  Board().RemoveGear(sold);
  Step();
  EXPECT_FALSE(Running("GuideMerge"));
  EXPECT_TRUE(Done("GuideMerge"));
}

TEST_F(GuideChainTest, ThePropGuideStartsWithTheFirstPropAndEndsWhenPropMovingStarts) {
  LocalSave::SetBool("GuideBuy", true);
  StartGuides();
  EXPECT_FALSE(Running("GuideMoveProp"));
  Send::SendMsg(SendType::GetProp, MsgArgs{0});
  ASSERT_TRUE(Running("GuideMoveProp"));
  Step(5);
  EXPECT_TRUE(Running("GuideMoveProp"));
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::PropDragPos);
  Step();
  EXPECT_FALSE(Running("GuideMoveProp"));
  EXPECT_TRUE(Done("GuideMoveProp"));
}

}  // namespace
