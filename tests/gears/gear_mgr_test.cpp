/*
 * Runs the gear board end to end on the GearTest fixture: how the start gear's rotation reaches
 * other gears, how purchases, moves, merges, drags and sales change the board, and what is saved
 * afterwards. Gears stored with Saved have to be there before Board().SetUp(), which builds the
 * views; Place and the store offers work on the running board. A default Frame turns the start
 * gear by one degree, so frame counts below read as degrees. Checks of the save load it afresh
 * instead of looking at the live board.
 */
#include "GearTest.h"

#include "support/AllocCounter.h"
#include "animation/EaseAnimMgr.h"
#include "animation/FlashAnim.h"
#include "frame/Send.h"
#include "gears/BallGearView.h"
#include "gears/Constant.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "persistence/LocalSave.h"

#include <algorithm>

namespace {

using GearMgrTest = GearTest;

// The saved board as (cell, type, level), sorted.
std::vector<std::tuple<CellIndex, GearType, int32_t>> SavedBoard() {
  std::vector<std::tuple<CellIndex, GearType, int32_t>> out;
  for (const auto& g : GearWorldInfo(GearWorldInfoMgr::Instance().CurWorldIndex()).gearInfos) {
    out.emplace_back(g->PosIndex, g->GearType, g->LV);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The offset is the neighbour that the start gear drives at that angle. Both ends of a window
// belong to it: 67.5 and 112.5 give {0, -1}, and 337.5 and 22.5 give {1, 0}. Negative angles wrap
// round, so −90 gives the same side as 270.
TEST(GearEngagement, ArmsDriveOneSideForFortyFiveDegreesEach) {
  struct Case {
    float angle;
    CellIndex offset;
  };
  const Case cases[] = {{0.0f, {1, 0}},    {22.5f, {1, 0}},   {67.5f, {0, -1}}, {112.5f, {0, -1}},
                        {180.0f, {-1, 0}}, {270.0f, {0, 1}},  {337.5f, {1, 0}}, {-90.0f, {0, 1}},
                        {405.0f, {1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(GearMgr::StartGearEffectDir(c.angle), c.offset);
  }
}

TEST_F(GearMgrTest, StartGearDrivesTheGearBelowFromSixtySevenAndAHalf) {
  Saved(GearType::Ball, 1, {2, 0});
  Board().SetUp();
  EXPECT_FLOAT_EQ(Board().GetGearAngle(), 45.0f);
  const BaseGearView* below = Board().GetView({2, 0});
  const float start = below->CurRotate();
  // 45 → 67.4: not engaged yet.
  for (int i = 0; i < 22; ++i) Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(below->CurRotate(), start);
  EXPECT_FALSE(Board().CurIsLinkWithRotate({2, 0}));
  // The angle after the step decides for the whole step: the gear turns a full degree although
  // only half of it lies past 67.5. In return, the step from 112 to 113 below counts for nothing,
  // which makes 45 degrees in all.
  Frame(1.0f / 60.0f);  // 68
  EXPECT_TRUE(Board().CurIsLinkWithRotate({2, 0}));
  EXPECT_FLOAT_EQ(below->CurRotate(), start - 1.0f);
  // Engaged through 112.5, then free again.
  for (int i = 0; i < 44; ++i) Frame(1.0f / 60.0f);  // 112
  EXPECT_FLOAT_EQ(below->CurRotate(), start - 45.0f);
  Frame(1.0f / 60.0f);  // 113
  EXPECT_FLOAT_EQ(below->CurRotate(), start - 45.0f);
  EXPECT_GT(static_cast<const BallGearView*>(below)->GetFillRate(), 0.0f);
}

// Cells at the ends of the integer range would overflow every neighbour and distance the board
// takes; such gears are left out of the board and the saved text is kept aside.
TEST_F(GearMgrTest, SavedGearsOffAnyBoardAreLeftOutAndTheBoardStillTurns) {
  // Three gears have a coordinate at an end of the integer range, once in x, once in y and once in
  // both; only the one at (2, 0) can stand on a board.
  LocalSave::SetString("World_0_SAVEKEY",
                       R"({"gearInfos":[{"GearType":1,"LV":2,"PosIndex":{"x":-2147483648,"y":0}},)"
                       R"({"GearType":1,"LV":2,"PosIndex":{"x":2,"y":-2147483648}},)"
                       R"({"GearType":0,"LV":2,"PosIndex":{"x":2147483647,"y":2147483647}},)"
                       R"({"GearType":1,"LV":1,"PosIndex":{"x":2,"y":0}}]})");
  // Opened before SetUp because the saved gears are read, and the bad ones reported, after this
  // point.
  gf::log::ScopedCapture log;
  Board().SetUp();
  RunUntilDriving({2, 0});
  EXPECT_TRUE(Board().CurIsLinkWithRotate({2, 0}));
  EXPECT_EQ(World().gearInfos.size(), 1u);
  EXPECT_EQ(log.Count("which no board has"), 3);
  EXPECT_TRUE(log.Contains("World_0_SAVEKEY is damaged (3 of its gears cannot stand on a board as saved"));
}

TEST_F(GearMgrTest, DirectionsAlternateAlongARowAndTeethInterleave) {
  OpenAreas(1);
  for (CellIndex c : {CellIndex{3, 1}, CellIndex{4, 1}, CellIndex{5, 1}}) Saved(GearType::Ball, 1, c);
  Board().SetUp();
  const BaseGearView* row[] = {Board().GetView({3, 1}), Board().GetView({4, 1}),
                               Board().GetView({5, 1})};
  // Neighbours rest 22.5 degrees apart, so the teeth of one fall into the gaps of the next.
  EXPECT_FLOAT_EQ(row[0]->CurRotate(), 22.5f);
  EXPECT_FLOAT_EQ(row[1]->CurRotate(), 45.0f);
  EXPECT_FLOAT_EQ(row[2]->CurRotate(), 22.5f);
  // The start gear touches only (3, 1), and a step outside its window would turn nothing, so the
  // angles are recorded once it has engaged. The other two are driven through the row, each
  // against its neighbour.
  RunUntilDriving({3, 1});
  const float before[] = {row[0]->CurRotate(), row[1]->CurRotate(), row[2]->CurRotate()};
  Frame(0.05f);  // 3 degrees
  EXPECT_NEAR(row[0]->CurRotate() - before[0], -3.0f, 1e-4f);
  EXPECT_NEAR(row[1]->CurRotate() - before[1], 3.0f, 1e-4f);
  EXPECT_NEAR(row[2]->CurRotate() - before[2], -3.0f, 1e-4f);
}

// The turn reaches a gear only through gears on the board now: lifting the middle of a row stops
// its far end, and putting it back drives the far end again.
TEST_F(GearMgrTest, TheTurnFollowsGearsLiftedAndPutBack) {
  OpenAreas(1);
  for (CellIndex c : {CellIndex{3, 1}, CellIndex{4, 1}, CellIndex{5, 1}}) Saved(GearType::Ball, 1, c);
  Board().SetUp();
  RunUntilDriving({3, 1});
  BaseGearView* near = Board().GetView({3, 1});
  BaseGearView* middle = Board().GetView({4, 1});
  const BaseGearView* far = Board().GetView({5, 1});
  // Each call moves the whole board on by 3 degrees. The four calls below use up 12, and the start
  // gear has to stay engaged with (3, 1) through all of them, or a still gear would prove nothing
  // about the links.
  auto turns = [](const BaseGearView* g) {
    const float before = g->CurRotate();
    Frame(0.05f);
    return g->CurRotate() != before;
  };
  EXPECT_TRUE(turns(far));
  Board().RemoveIndexWhenDrag({4, 1});
  EXPECT_FALSE(turns(far));
  EXPECT_TRUE(turns(near));
  Board().BackToIndex({4, 1}, middle);
  EXPECT_TRUE(turns(far));
}

TEST_F(GearMgrTest, OnlyPiecesTouchingTheStartCellTurnAndUnlinkedOnesShowTheirMask) {
  OpenAreas(5);
  // Linked through (2, 2), the start cell's Top neighbour, and reaching up to (2, 3).
  Saved(GearType::Ball, 1, {2, 3});
  Saved(GearType::Ball, 1, {2, 2});
  Saved(GearType::Ball, 1, {4, 4});  // alone
  Board().SetUp();
  BaseGearView* far = Board().GetView({2, 3});
  BaseGearView* alone = Board().GetView({4, 4});
  EXPECT_FALSE(far->GearMask()->activeSelf());
  EXPECT_TRUE(alone->GearMask()->activeSelf());
  // The piece consists of (2, 2) and (2, 3); the start gear is not counted in it.
  EXPECT_EQ(far->LogBelongOnePiece().size(), 2u);
  const float farStart = far->CurRotate();
  const float aloneStart = alone->CurRotate();
  // A full turn takes the start gear past all four sides, so a gear that has not moved by then has
  // no link to it.
  for (int i = 0; i < 360; ++i) Frame(1.0f / 60.0f);  // a full turn
  EXPECT_NE(far->CurRotate(), farStart);
  EXPECT_EQ(alone->CurRotate(), aloneStart);
}

TEST_F(GearMgrTest, APieceOnTwoSidesTurnsInTwoWindowsPerTurn) {
  OpenAreas(1);
  // (3, 1) Right and (2, 2) Top of the start, joined through (3, 2).
  for (CellIndex c : {CellIndex{3, 1}, CellIndex{3, 2}, CellIndex{2, 2}}) Saved(GearType::Ball, 1, c);
  Board().SetUp();
  int turningFrames = 0;
  const BaseGearView* g = Board().GetView({3, 2});
  for (int i = 0; i < 360; ++i) {
    const float before = g->CurRotate();
    Frame(1.0f / 60.0f);
    if (g->CurRotate() != before) ++turningFrames;
  }
  // At one degree a frame, each window gives 45 turning frames. The tolerance of 2 allows for
  // rounding in the summed angle, which can shift a frame across a window's edge.
  EXPECT_NEAR(turningFrames, 90, 2);  // 2 × 45 of 360 degrees
}

TEST_F(GearMgrTest, ABoughtGearLandsFromAboveAndRestsAtScaleOneOnItsCell) {
  Board().SetUp();
  const glm::vec3 cellPos = GearPosMgr::Instance().Index2Pos({3, 1});
  store.Offer(GearType::Ball, 3);
  ASSERT_TRUE(Board().OnEndDrag(0, {3, 1}, cellPos));
  const gf::Transform* model = Board().GetView({3, 1})->trans();
  ASSERT_NE(model, nullptr);
  EXPECT_GT(model->localScale().x, 1.2f);  // held above the board
  float least = model->localScale().x;
  for (int i = 0; i < 30; ++i) {
    // Only time and the easing advance here, not the board, so the scale seen comes from the
    // landing alone.
    gf::time::BeginFrame(1.0f / 60.0f);
    EaseAnimMgr::Instance().Update();
    // The lowest scale is kept over all frames, because the dip below 1 is over before the last
    // one.
    least = std::min(least, model->localScale().x);
  }
  EXPECT_LT(least, 1.0f);  // the bump below rest
  EXPECT_NEAR(model->localScale().x, 1.0f, 1e-6f);
  EXPECT_EQ(model->position(), cellPos);  // only the look moved
}

TEST_F(GearMgrTest, AMergePopsAndFlashesTheNewLevelThenRests) {
  Board().SetUp();
  const glm::vec3 cellPos = GearPosMgr::Instance().Index2Pos({3, 1});
  Place(GearType::Ball, 3, {3, 1});
  store.Offer(GearType::Ball, 3);
  ASSERT_TRUE(Board().OnEndDrag(0, {3, 1}, cellPos));  // a merge from the store
  // Model and flash are fetched after the merge, as they have to belong to the gear that now shows
  // level 4.
  gf::GameObject* model = Board().GetView({3, 1})->Root();
  ASSERT_NE(model, nullptr);
  auto* flash = model->Find("gear-wheel")->GetComponent<FlashAnim>();
  ASSERT_NE(flash, nullptr);
  const glm::vec4 rest = flash->RestColor;
  EXPECT_TRUE(flash->Running());
  float most = 0.0f;
  for (int i = 0; i < 40; ++i) {
    // Frame sets the time step first, since EaseAnimMgr's Update takes none and depends on it; the
    // scene is handed its own.
    Frame();
    EaseAnimMgr::Instance().Update();
    gf::Scene::Get().Update(1.0f / 60.0f);
    most = std::max(most, model->transform().localScale().x);
  }
  EXPECT_GT(most, 1.05f);  // the pop past full size
  EXPECT_NEAR(model->transform().localScale().x, 1.0f, 1e-6f);
  EXPECT_FALSE(flash->Running());
  EXPECT_EQ(model->Find("gear-wheel")->GetComponent<gf::MeshRenderer>()->color(), rest);
  EXPECT_EQ(model->transform().position(), cellPos);
}

TEST_F(GearMgrTest, BuyingPlacesOrMergesAndSavesAtOnce) {
  Board().SetUp();
  const glm::vec3 drop = GearPosMgr::Instance().Index2Pos({3, 1});
  store.Offer(GearType::Ball, 3);
  EXPECT_TRUE(Board().OnEndDrag(0, {3, 1}, drop));
  EXPECT_EQ(store.bought, 1);
  EXPECT_EQ(SavedBoard(), (std::vector{std::tuple{CellIndex{3, 1}, GearType::Ball, 3}}));

  // Keeps the view that the merge message carries as its first argument. It lives on the stack, so
  // it has to be unregistered before the test ends, or a later message would call into a dead
  // object.
  struct Listener {
    BaseGearView* merged = nullptr;
    void On(const MsgArgs& a) { merged = a[0].As<BaseGearView*>(); }
  } listener;
  Send::RegisterMsg(SendType::Merge, BroadcastCallBack::Of<&Listener::On>(&listener));
  // No new offer is needed: the fake store replaces each purchase with a gear of the same type and
  // level.
  EXPECT_TRUE(Board().OnEndDrag(0, {3, 1}, drop));  // the same kind merges: level 4
  Send::UnregisterMsg(SendType::Merge, BroadcastCallBack::Of<&Listener::On>(&listener));
  EXPECT_EQ(store.bought, 2);
  EXPECT_EQ(store.paid, 50.0);
  EXPECT_EQ(listener.merged, Board().GetView({3, 1}));
  EXPECT_EQ(Board().MaxLevel(), 4);
  EXPECT_EQ(SavedBoard(), (std::vector{std::tuple{CellIndex{3, 1}, GearType::Ball, 4}}));

  // Refused: another level, another type, a closed cell, the start cell.
  store.Offer(GearType::Ball, 3);
  // The cell holds a level 4 ball gear by now, so a level 3 one does not match. A refused drop
  // must not reach BuyGear either, which is why the purchase count is still 2 at the end.
  EXPECT_FALSE(Board().OnEndDrag(0, {3, 1}, drop));
  store.Offer(GearType::Income, 4);
  EXPECT_FALSE(Board().OnEndDrag(0, {3, 1}, drop));
  EXPECT_FALSE(Board().OnEndDrag(0, {6, 6}, drop));
  EXPECT_FALSE(Board().OnEndDrag(0, {2, 1}, drop));
  EXPECT_EQ(store.bought, 2);
  EXPECT_EQ(Board().GearNum(), 1);
}

// Level 30 is the cap, so two equal gears of that level are treated like unequal ones. What
// follows depends on the source: an offer from the store is refused, while a gear moved on the
// board swaps places with the other.
TEST_F(GearMgrTest, LevelThirtyNeverMergesAndUnequalGearsSwap) {
  OpenAreas(1);
  Saved(GearType::Ball, 30, {3, 1});
  Saved(GearType::Ball, 30, {4, 1});
  Saved(GearType::Income, 2, {1, 1});
  Board().SetUp();
  store.Offer(GearType::Ball, 30);
  EXPECT_FALSE(Board().OnEndDrag(0, {3, 1}, {}));

  // Both views are taken before the move, to show that the same objects change cells and are not
  // built anew.
  BaseGearView* a = Board().GetView({3, 1});
  BaseGearView* b = Board().GetView({4, 1});
  EXPECT_TRUE(Board().OnEndMoveGear({3, 1}, {4, 1}, {}));
  EXPECT_EQ(Board().GetView({4, 1}), a);
  EXPECT_EQ(Board().GetView({3, 1}), b);
  EXPECT_EQ(a->LV(), 30);

  // A ball gear moved onto an income gear swaps too; both new cells are saved.
  EXPECT_TRUE(Board().OnEndMoveGear({4, 1}, {1, 1}, {}));
  EXPECT_EQ(SavedBoard(), (std::vector{std::tuple{CellIndex{1, 1}, GearType::Ball, 30},
                                       std::tuple{CellIndex{3, 1}, GearType::Ball, 30},
                                       std::tuple{CellIndex{4, 1}, GearType::Income, 2}}));
}

TEST_F(GearMgrTest, MovingMergingAndSellingKeepTheSaveInStep) {
  OpenAreas(1);
  Saved(GearType::Income, 2, {3, 1});
  Saved(GearType::Income, 2, {0, 0});
  Board().SetUp();

  // Dropping a gear on its own cell or on a closed one returns false, and the save checked below
  // shows that neither attempt moved anything.
  EXPECT_FALSE(Board().OnEndMoveGear({3, 1}, {3, 1}, {}));
  EXPECT_FALSE(Board().OnEndMoveGear({3, 1}, {6, 6}, {}));
  EXPECT_TRUE(Board().OnEndMoveGear({3, 1}, {4, 1}, {}));  // a free open cell
  EXPECT_EQ(SavedBoard(), (std::vector{std::tuple{CellIndex{0, 0}, GearType::Income, 2},
                                       std::tuple{CellIndex{4, 1}, GearType::Income, 2}}));

  EXPECT_TRUE(Board().OnEndMoveGear({0, 0}, {4, 1}, {}));  // equal: merge
  EXPECT_EQ(Board().GearNum(), 1);
  // The merged gear keeps the target's cell and goes from level 2 to 3; the record at (0, 0) is
  // gone.
  EXPECT_EQ(SavedBoard(), (std::vector{std::tuple{CellIndex{4, 1}, GearType::Income, 3}}));

  // A drag takes the gear off the board; selling it removes its record.
  BaseGearView* dragged = Board().GetView({4, 1});
  Board().RemoveIndexWhenDrag({4, 1});
  EXPECT_EQ(Board().GearNum(), 0);
  EXPECT_EQ(Board().GetLogDragIndex(), (CellIndex{4, 1}));
  Board().BackToIndex({4, 1}, dragged);
  EXPECT_EQ(Board().GetView({4, 1}), dragged);
  Board().RemoveIndexWhenDrag({4, 1});
  Board().RemoveGear(dragged);
  EXPECT_TRUE(SavedBoard().empty());
  // The sale also ends the drag: the remembered cell goes back to the invalid index, so it no
  // longer points at a gear that is gone.
  EXPECT_EQ(Board().GetLogDragIndex(), Constant::InvalidGeatIndex);
}

TEST_F(GearMgrTest, FullBoardHasNoEmptyCellAndTearDownReturnsEveryModel) {
  for (CellIndex c : GearPosMgr::Instance().AllUnlockPosIndex(0)) Saved(GearType::Ball, 1, c);
  Board().SetUp();
  // Starts at a value the call would not produce by itself, to show that a full board still writes
  // (0, 0) to it while returning false.
  CellIndex empty{5, 5};
  EXPECT_FALSE(Board().HasEmptyPos(empty));
  EXPECT_EQ(empty, (CellIndex{0, 0}));
  EXPECT_EQ(Board().GetAllBallGearView().size(), 6u);

  // Kept before the lift, since SetOff must also put away the model of a gear that is in the hand
  // and in no cell.
  gf::GameObject* held = Board().GetView({3, 1})->Root();
  Board().RemoveIndexWhenDrag({3, 1});
  EXPECT_TRUE(Board().HasEmptyPos(empty));
  EXPECT_EQ(empty, (CellIndex{3, 1}));
  Board().SetOff();
  EXPECT_FALSE(held->activeSelf());
  EXPECT_EQ(Board().GearNum(), 0);
  EXPECT_EQ(Board().StartGear, nullptr);
}

TEST_F(GearMgrTest, WarmFrameStepAllocatesNothing) {
  OpenAreas(5);
  // Level 10 fills too slowly to drop a ball here: the tower's warm frames are tested with it.
  for (CellIndex c : GearPosMgr::Instance().AllUnlockPosIndex(0)) Saved(GearType::Ball, 10, c);
  Board().SetUp();
  // With every open cell filled, all gears form a single piece, so any engaged side turns the
  // whole board at once.
  ASSERT_EQ(Board().GetOnePieceGroup().size(), 1u);
  // 400 frames are 400 degrees, more than a full turn, so buffers that grow on first use have done
  // so before counting starts. The counted run is as long, and so passes every window again.
  for (int i = 0; i < 400; ++i) Frame();  // every arm window once
  AllocCounter counter;
  for (int i = 0; i < 400; ++i) Frame();
  EXPECT_EQ(counter.Count(), 0);
}

}  // namespace
