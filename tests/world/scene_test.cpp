/*
 * Puts the scene of a world on a real board, sends it clicks and wallet changes, and checks locks,
 * decorations, cash and saved progress. A test first enters a world with a chosen number of open
 * areas and an amount of cash; the scene is set up last because it shows that state. Clicks travel
 * as messages from screen points projected through the board camera, and their effects are checked
 * right after sending. Announcements from the scene land in two static lists, which the fixture
 * empties before each test. A test that enters several worlds turns the scene off in between.
 */
#include "economy/CurrencyMgr.h"
#include "frame/ObjectPool.h"
#include "frame/Send.h"
#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "gears/GearInputLinks.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "persistence/LocalSave.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "support/FreshGameTest.h"
#include "ui/BaseWindow.h"
#include "world/AreaUnlockTip.h"
#include "world/BoardView.h"
#include "world/SceneMgr.h"
#include "world/SceneModels.h"
#include "world/SceneRectClickProxy.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Kept at file level because the message callback is a plain function with no object to store
// into. It receives area numbers, which start at 1.
std::vector<int32_t> areaMessages;
void RecordAreaUnlock(const MsgArgs& args) { areaMessages.push_back(args[0].As<int>()); }

// Stands in for the tip window: remembers the areas it was asked to show.
class FakeTipWindow final : public BaseWindow, public AreaUnlockTip {
 public:
  // Static, so a test can read it without finding the instance that is built from the template. It
  // outlives the window and the test, which is why SetUp clears it.
  static inline std::vector<int32_t> shown;
  void ShowTip(int32_t areaIndex) override { shown.push_back(areaIndex); }
};

// The shipped board and world models, a board camera, and the scene of the current world.
class SceneTest : public FreshGameTest {
 protected:
  // Component names and scene models are registered here, before Enter builds a scene from them.
  // The camera also has to exist before a test projects any point for a tap.
  void SetUp() override {
    FreshGameTest::SetUp();
    RegisterWorldComponents();
    RegisterSceneModels();
    ObjectPool::Instance().Init();
    GearPosMgr::Instance().Init();
    GearWorldInfoMgr::Instance().Init();
    camera_ = CreateBoardCamera();
    FakeTipWindow::shown.clear();
    areaMessages.clear();
  }

  // Frames of 1/60 s until the tip window was asked for, stepping routines as the loop does.
  static int FramesUntilTip(int limit) {
    // Returns the number of the frame in which the tip was asked for, counting from 1, or -1 if
    // the limit passes first. Only the clock and the routines advance. The list must be empty at
    // the start, or the answer is 1 at once.
    for (int frame = 1; frame <= limit; ++frame) {
      gf::time::BeginFrame(1.0f / 60.0f);
      gf::RoutineHost::StepAll();
      if (!FakeTipWindow::shown.empty()) return frame;
    }
    return -1;
  }

  // The scene of world `world` with `areas` areas already open and `cash` in its wallet.
  void Enter(int32_t world, int32_t areas, double cash) {
    // The world is chosen first because the areas are opened on the current one. Each UnlockArea
    // call opens one more area on top of those already open, so the number given is the total only
    // for a world that had none. The scene comes last so that its locks start from the final areas
    // and cash.
    GearWorldInfoMgr::Instance().SetCurWorldIndex(world);
    for (int i = 0; i < areas; ++i) GearWorldInfoMgr::Instance().GetCurWorldInfo().UnlockArea();
    CurrencyMgr::Instance().SetGold(cash);
    SceneMgr::Instance().SetUp();
  }

  static UnlockAreaCtr& Locks() { return SceneMgr::Instance().unlockAreaCtr; }
  glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera_->WorldToScreenPoint(world)); }
  // Areas are numbered from 1 while the list of locks starts at 0, hence the n - 1.
  glm::vec2 LockPoint(int32_t n) const {
    return ScreenOf(Locks().UnlockGameobh[size_t(n - 1)].sceneRectClickProxy->GetCenter());
  }
  static void Tap(glm::vec2 point) { Send::SendMsg(SendType::PlayClick, MsgArgs{point}); }
  static int32_t Areas() { return GearPosMgr::Instance().HasUnlockArea(); }
  static float BadgeScale(const UnlockArea& area) { return area.Money->transform().localScale().x; }

  gf::Camera* camera_ = nullptr;
};

TEST_F(SceneTest, BoardCameraIsFramedAgainWhenTheScreenChangesShape) {
  auto* framer = camera_->gameObject().GetComponent<BoardFramer>();
  ASSERT_NE(framer, nullptr);
  const BoardFraming portrait = FrameBoard(9.0f / 16.0f);
  const BoardFraming landscape = FrameBoard(16.0f / 9.0f);
  // The two shapes must give different depths, or the checks below could pass without the camera
  // having moved. Refitting to landscape and then back also shows that one framing leaves nothing
  // behind in the next.
  ASSERT_NE(portrait.depth, landscape.depth);
  framer->Refit(16.0f / 9.0f);
  EXPECT_FLOAT_EQ(camera_->transform().position().y, landscape.top);
  EXPECT_FLOAT_EQ(camera_->transform().position().z, landscape.depth);
  framer->Refit(9.0f / 16.0f);
  EXPECT_FLOAT_EQ(camera_->transform().position().y, portrait.top);
  EXPECT_FLOAT_EQ(camera_->transform().position().z, portrait.depth);
}

TEST_F(SceneTest, ModelNumberFollowsTheWorldType) {
  struct Case { int32_t world; const char* model; };
  // The type is the world number modulo 3, and the model number is one more: world 4 gives 1 and
  // Scene_02, world 8 gives 2 and Scene_03, world 9 gives 0 and Scene_01.
  for (const Case c : {Case{0, "Scene_01"}, Case{3, "Scene_01"}, Case{9, "Scene_01"},
                       Case{1, "Scene_02"}, Case{4, "Scene_02"}, Case{10, "Scene_02"},
                       Case{2, "Scene_03"}, Case{8, "Scene_03"}}) {
    SCOPED_TRACE(c.world);
    EXPECT_EQ(SceneMgr::ModelName(c.world), c.model);
  }
}

// Every world type: each cell but the start has one decoration, each lock carries its area's
// price, and a tap on a lock's middle hits that lock only; just beside its rectangle misses.
TEST_F(SceneTest, EveryWorldTypeDecoratesEachCellAndEachLockAnswersItsOwnTaps) {
  for (int32_t world = 0; world < 3; ++world) {
    SCOPED_TRACE(world);
    Enter(world, 0, 0.0);
    GearPosMgr& board = GearPosMgr::Instance();
    // The start cell carries no decoration, so there is one fewer than there are cells.
    EXPECT_EQ(SceneMgr::Instance().Modle.size(), board.pos.size() - 1);
    EXPECT_EQ(SceneMgr::Instance().CellModel(GearPosMgr::CenterOfType(world)), nullptr);
    ASSERT_EQ(Locks().UnlockGameobh.size(), 5u);
    for (int32_t n = 1; n <= 5; ++n) {
      const UnlockArea& lock = Locks().UnlockGameobh[size_t(n - 1)];
      EXPECT_EQ(lock.LogPrice, Constant::GetAreaUnlockPrice(n));
      EXPECT_EQ(lock.tMP->text(), ToolMgr::Instance().ACNum(Constant::GetAreaUnlockPrice(n), false, 3));
      // The lock stands on a cell of its own area.
      const glm::vec3 at = lock.sceneRectClickProxy->GetCenter();
      EXPECT_EQ(board.GetAreaIndex(board.GetIndex({at.x, at.y, 0.0f}), world), n);
      // Tests each lock's middle against all five rectangles, so overlapping rectangles would fail
      // here as well as a lock that misses its own tap.
      for (int32_t other = 1; other <= 5; ++other) {
        EXPECT_EQ(Locks().UnlockGameobh[size_t(other - 1)].sceneRectClickProxy->isSceneClick(
                      *camera_, LockPoint(n)),
                  other == n);
      }
      // Rect.x is the full width, so half of it is the distance from the middle to the side. A
      // point 0.05 beyond that must miss, and one 0.01 inside it must hit.
      const glm::vec3 beside = at + glm::vec3(lock.sceneRectClickProxy->Rect.x / 2.0f + 0.05f, 0, 0);
      EXPECT_FALSE(lock.sceneRectClickProxy->isSceneClick(*camera_, ScreenOf(beside)));
      const glm::vec3 edge = at + glm::vec3(lock.sceneRectClickProxy->Rect.x / 2.0f - 0.01f, 0, 0);
      EXPECT_TRUE(lock.sceneRectClickProxy->isSceneClick(*camera_, ScreenOf(edge)));
    }
    SceneMgr::Instance().SetOff();
  }
}

// The price badge is wider than a cell: it leans off the open side of its lock, where gears may
// stand, and stays centred when both sides are open or hold another lock.
TEST_F(SceneTest, PriceBadgeLeansAwayFromOpenCells) {
  struct Case {
    int32_t world;
    int32_t area;
    int lean;  // −1 left, 0 centred, +1 right
  };
  // Both cases of world 0 use the same world, so their order matters: the first enters with no
  // open area, the second opens one and makes area 2 the next for sale. The other way round, area
  // 1 would already be open in its own case.
  for (const Case c : {Case{0, 1, +1}, Case{0, 2, +1}, Case{1, 1, -1}, Case{2, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "world " << c.world << " area " << c.area);
    Enter(c.world, c.area - 1, 0.0);
    const UnlockArea& lock = Locks().UnlockGameobh[size_t(c.area - 1)];
    const float offset = lock.Money->transform().position().x - lock.sceneRectClickProxy->GetCenter().x;
    // Turns the offset into a sign with a dead band of 0.1: an offset of 0.3 gives 1 - 0 = 1, -0.3
    // gives 0 - 1 = -1, and 0.05 gives 0.
    EXPECT_EQ((offset > 0.1f) - (offset < -0.1f), c.lean) << offset;
    SceneMgr::Instance().SetOff();
  }
}

TEST_F(SceneTest, OnlyTheNextAreaWaitsAndOpenAreasHideTheirLocks) {
  for (int32_t h = 0; h <= 5; ++h) {
    SCOPED_TRACE(h);
    // Gives worlds 0 to 5, each once: h = 4 gives 1 + 3 = 4. No world is entered twice, so exactly
    // h areas are open each time.
    Enter(h % 3 + 3 * (h / 3), h, 0.0);  // a fresh world each time
    for (int32_t n = 1; n <= 5; ++n) {
      const UnlockArea& lock = Locks().UnlockGameobh[size_t(n - 1)];
      // With h = 2, locks 1 and 2 are hidden, lock 3 shows its price and no padlock, and locks 4
      // and 5 show the padlock. activeSelf reads an object's own flag, so the padlocks of 1 and 2
      // still count as on under their hidden parents.
      EXPECT_EQ(lock.gameObject->activeSelf(), n > h) << n;
      EXPECT_EQ(lock.Money->activeSelf(), n == h + 1) << n;
      EXPECT_EQ(lock.Lock->activeSelf(), n != h + 1) << n;
    }
    EXPECT_EQ(Locks().CurUnlockArea, h < 5 ? &Locks().UnlockGameobh[size_t(h)] : nullptr);
    SceneMgr::Instance().SetOff();
  }
}

TEST_F(SceneTest, TappingTheLockWithExactlyItsPriceBuysTheAreaAndOpensItsCellsAtOnce) {
  // Puts the fake under the template name of the tip window, so the request made after the
  // purchase reaches it. This has to be in place before the tap.
  gf::TemplateLibrary::Get().RegisterFactory("ui/Win_TipUnlockWindow", [](gf::Transform* parent) {
    gf::GameObject* o = gf::GameObject::Create("TipUnlockWindow", parent);
    o->AddComponent<FakeTipWindow>();
    return o;
  });
  const double price = Constant::GetAreaUnlockPrice(1);
  Enter(0, 0, price);
  UnlockArea& waiting = *Locks().CurUnlockArea;
  // Exactly the price: red and still, yet the tap buys.
  EXPECT_FALSE(waiting.InAnim);
  EXPECT_EQ(waiting.tMP->color(), Constant::Red);
  Send::RegisterMsg(SendType::AreaUnlock, BroadcastCallBack::Of<&RecordAreaUnlock>());

  GearPosMgr& board = GearPosMgr::Instance();
  // Collects the cells of area 1 beforehand, without the start cell, which has no decoration to
  // check. The same cells are closed before the tap and must be open and decorated right after it.
  std::vector<CellIndex> areaOne;
  for (const auto& [cell, p] : board.pos) {
    if (cell != board.Center() && board.GetAreaIndex(cell, 0) == 1) areaOne.push_back(cell);
  }
  ASSERT_FALSE(areaOne.empty());
  EXPECT_FALSE(board.ContainPos(areaOne[0], 0));

  Tap(LockPoint(1));
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0);
  EXPECT_EQ(Areas(), 1);
  // The number of open areas is already saved when the tap returns, under a key that holds the
  // world number, here 0.
  EXPECT_EQ(LocalSave::GetInt("World_AreaData_0_SAVEKEY", 0), 1);
  EXPECT_EQ(areaMessages, std::vector<int32_t>{1});
  for (CellIndex cell : areaOne) {
    EXPECT_TRUE(board.ContainPos(cell, 0));
    EXPECT_TRUE(SceneMgr::Instance().CellModel(cell)->activeSelf());
  }
  EXPECT_FALSE(Locks().UnlockGameobh[0].gameObject->activeSelf());
  EXPECT_EQ(Locks().CurUnlockArea, &Locks().UnlockGameobh[1]);

  // The tip follows one second later, for the area just bought.
  EXPECT_EQ(FramesUntilTip(120), 60);
  // Comparing the whole list shows that the tip was asked for only once, and for area 1, although
  // area 2 is the one waiting by then.
  EXPECT_EQ(FakeTipWindow::shown, std::vector<int32_t>{1});
}

TEST_F(SceneTest, TapsThatMissOrCannotPayChangeNothing) {
  const double price = Constant::GetAreaUnlockPrice(1);
  Enter(0, 0, price - 1.0);
  Tap(LockPoint(1));  // short by one
  EXPECT_EQ(Areas(), 0);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), price - 1.0);
  // With ten times the price in the wallet, a lack of cash can no longer explain why the next two
  // taps buy nothing.
  CurrencyMgr::Instance().SetGold(price * 10.0);
  Tap(LockPoint(2));  // a padlocked area
  Tap(ScreenOf(GearPosMgr::Instance().Index2Pos({1, 1})));  // an open cell
  EXPECT_EQ(Areas(), 0);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), price * 10.0);
}

TEST_F(SceneTest, AWorldWithEveryAreaOpenShowsNoLocksAndNeverTakesCash) {
  Enter(1, 5, 1e18);
  for (const UnlockArea& lock : Locks().UnlockGameobh) EXPECT_FALSE(lock.gameObject->activeSelf());
  // Calls the purchase directly, without a tap on a lock, so the limit of five areas has to hold
  // in the purchase itself. The cash is ample, so price is not what stops it.
  GearWorldInfoMgr::Instance().CallUnlockArea();
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 1e18);
  EXPECT_EQ(Areas(), 5);
}

TEST_F(SceneTest, TheBadgePulsesOnlyWhileTheCashIsAboveThePriceAndRestartsItsPhase) {
  const double price = Constant::GetAreaUnlockPrice(1);
  Enter(0, 0, price + 1.0);
  UnlockArea& waiting = *Locks().CurUnlockArea;
  const float rest = waiting.defaultScale;
  EXPECT_TRUE(waiting.InAnim);
  EXPECT_EQ(waiting.tMP->color(), glm::vec4(1.0f));
  float largest = 0.0f;
  // 60 steps of 1/30 s make two seconds of pulsing. The scale must stay between the rest size and
  // 1.2 times it, and must pass 1.15 times it, so a badge that hardly moves fails too.
  for (int frame = 0; frame < 60; ++frame) {
    waiting.Update(1.0f / 30.0f);
    const float scale = BadgeScale(waiting);
    EXPECT_GE(scale, rest - 1e-6f);
    EXPECT_LE(scale, 1.2f * rest + 1e-6f);
    largest = std::max(largest, scale);
  }
  EXPECT_GT(largest, 1.15f * rest);
  CurrencyMgr::Instance().SetGold(price);  // GoldChange: no longer above the price
  EXPECT_FALSE(waiting.InAnim);
  // The time is set back to zero so that the next pulse begins at the rest size and not in the
  // middle of a swing.
  EXPECT_EQ(waiting.AnimTime, 0.0f);
  EXPECT_EQ(waiting.tMP->color(), Constant::Red);
  waiting.Update(0.1f);
  EXPECT_EQ(BadgeScale(waiting), rest);
}

// Worlds 1 and 4 share model 02; the model handed back by the pool shows world 4's own cells and
// locks, not what world 1 left on it.
TEST_F(SceneTest, WorldsOfOneTypeShareTheModelButShowTheirOwnAreas) {
  Enter(1, 2, 0.0);
  // Copied, because the board is turned off and set to another world before the sizes are
  // compared.
  const std::vector<CellIndex> worldOne = GearPosMgr::Instance().AllUnlockPosIndex(1);
  const gf::GameObject* model = SceneMgr::Instance().SceneObj;
  SceneMgr::Instance().SetOff();
  GearPosMgr::Instance().SetOff();
  gf::time::BeginFrame(1.0f / 60.0f);  // the pool hands a model back from the next frame on
  Enter(4, 0, 0.0);
  EXPECT_EQ(SceneMgr::Instance().SceneObj, model);
  const std::vector<CellIndex>& worldFour = GearPosMgr::Instance().AllUnlockPosIndex(4);
  // World 1 had two areas open and world 4 has none, so world 4 must have fewer open cells.
  // Without that difference, decorations left on by world 1 could go unnoticed.
  ASSERT_LT(worldFour.size(), worldOne.size());
  size_t shown = 0;
  for (const auto& [cell, decoration] : SceneMgr::Instance().Modle) {
    const bool open = std::find(worldFour.begin(), worldFour.end(), cell) != worldFour.end();
    EXPECT_EQ(decoration->activeSelf(), open) << cell.x << "," << cell.y;
    shown += decoration->activeSelf() ? 1 : 0;
  }
  // The loop looks only at cells that have a decoration. Equal counts add that no open cell of
  // world 4 is without one.
  EXPECT_EQ(shown, worldFour.size());
  EXPECT_TRUE(Locks().UnlockGameobh[0].gameObject->activeSelf());
  EXPECT_EQ(Locks().CurUnlockArea, &Locks().UnlockGameobh[0]);
}

TEST_F(SceneTest, LeavingPlayReturnsTheModelAndUnhooksTheLocks) {
  Enter(0, 0, Constant::GetAreaUnlockPrice(1) * 2.0);
  // Taken while the scene is still there, since the lock it is measured from goes away with the
  // model. The cash is twice the price, so only the missing listener can keep the later tap from
  // buying.
  const glm::vec2 point = LockPoint(1);
  EXPECT_EQ(GearInputLinks::Instance().cellModels, &SceneMgr::Instance());
  SceneMgr::Instance().SetOff();
  EXPECT_EQ(SceneMgr::Instance().SceneObj, nullptr);
  EXPECT_EQ(GearInputLinks::Instance().cellModels, nullptr);
  Tap(point);
  EXPECT_EQ(Areas(), 0);
}

}  // namespace
