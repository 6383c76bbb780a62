/*
 * Plays pointer input on the gear board from press to release and checks what ends up on the
 * board, in the save and in the purse. Each Frame call feeds events to one scripted finger, then
 * updates the board, the input, the ghost drawing and the eases in that order. Board drags can
 * move, swap, merge, sell or return a gear, and store drags can buy one. The bin and the store
 * window are fakes reached through GearInputLinks. Results are mostly read from a fresh load of
 * the save, so a change that was not stored fails too.
 */
#include "StoreTest.h"

#include "animation/EaseAnimMgr.h"
#include "frame/CameraMgr.h"
#include "frame/Send.h"
#include "gears/Constant.h"
#include "gears/GearInputLinks.h"
#include "gears/GearInputSelect.h"
#include "gears/GearModle.h"
#include "gears/GearStoneItem.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ImmediateDraw.h"
#include "rendering/MirageRenderCTR.h"
#include "support/AllocCounter.h"
#include "world/BoardView.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The store window: slot 0's drag area is a square around kSlot; its space is the screen
// shifted to the slot.
class FakeStoreWindow final : public GearStoreDragWindow {
 public:
  static constexpr glm::vec2 kSlot{100.0f, 1200.0f};
  gf::GameObject* model = nullptr;
  std::vector<int> priceAnims;

  // A hit is strictly less than 40 pixels from the slot on both axes: x = 139 is inside, 140 is
  // not. A miss returns -1 and clears the model pointer.
  int32_t isStartDrag(glm::vec2 p, gf::GameObject*& gearModle) override {
    const bool hit = glm::abs(p.x - kSlot.x) < 40.0f && glm::abs(p.y - kSlot.y) < 40.0f;
    gearModle = hit ? model : nullptr;
    return hit ? 0 : -1;
  }
  void PriceAnim(int32_t index) override { priceAnims.push_back(index); }
  // Flips y, since screen y grows downwards and slot y upwards: (110, 1190) becomes (10, 10).
  // SlotLocalToScreen is the exact inverse.
  glm::vec2 ScreenToSlotLocal(int32_t, glm::vec2 s) override { return {s.x - kSlot.x, kSlot.y - s.y}; }
  glm::vec2 SlotLocalToScreen(int32_t, glm::vec2 l) override { return {l.x + kSlot.x, kSlot.y - l.y}; }
};

// The bin: a rectangle at the top-left of the screen.
class FakeBin final : public GearSellWindow {
 public:
  // Written on every check, even when the point is outside the bin, so it holds the latest price
  // asked about.
  double lastPrice = 0.0;
  bool DelectFocustCheck(glm::vec2 p, double SellPrice) override {
    lastPrice = SellPrice;
    return p.x < 60.0f && p.y < 60.0f;
  }
};

class BoardInputTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    camera = CreateBoardCamera();
    camera->SetPixelSize({720, 1280});
    mirage = camera->gameObject().AddComponent<MirageRenderCTR>();
    CameraMgr::Instance().init();
    Board().SetUp();
    GearInputLinks::Instance().sellWindow = &bin;
    Send::RegisterMsg(SendType::PlayClick, BroadcastCallBack::Of<&OnClick>());
    Send::RegisterMsg(SendType::SetCameraY, BroadcastCallBack::Of<&OnScroll>());
    // Both lists are static because the callbacks are, so they keep entries from earlier tests
    // until cleared.
    clicks.clear();
    scrolls.clear();
    // Started last, once the camera, the board and the link to the bin are in place.
    input.Start();
  }
  void TearDown() override {
    StoreTest::TearDown();
  }

  glm::vec2 At(CellIndex cell) const {
    return glm::vec2(camera->WorldToScreenPoint(GearPosMgr::Instance().pos.at(cell)));
  }
  // One frame: the pointer events, then the game's per-frame steps.
  void Frame(std::optional<glm::vec2> down, std::optional<glm::vec2> move, bool up,
             float dt = 1.0f / 60.0f) {
    // The same contact in every call, so a press, a move and a release in different frames belong
    // to one finger.
    const gf::input::Contact finger{gf::input::PointerSource::Script, 0};
    gf::input::BeginFrame();
    if (down) gf::input::PointerDown(finger, *down);
    if (move) gf::input::PointerMove(finger, *move);
    // Releases at this frame's move, else at its press, else where the pointer last was.
    if (up) gf::input::PointerUp(finger, move ? *move : down ? *down : gf::input::PointerPosition());
    gf::time::BeginFrame(dt);
    Board().Update();
    input.Update(dt);
    // Runs after the input update, so a ghost pose set in this frame is also drawn in it.
    mirage->OnRender();
    EaseAnimMgr::Instance().Update();
  }
  // Press at from, glide to to over frames, release there.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 10) {
    Frame(from, std::nullopt, false);
    // With 10 frames each step covers a tenth of the way, and the last one reaches the target
    // before the release.
    for (int i = 1; i <= frames; ++i) Frame(std::nullopt, from + (to - from) * (float(i) / frames), false);
    Frame(std::nullopt, to, true);
  }
  void Idle(int frames) {
    for (int i = 0; i < frames; ++i) Frame(std::nullopt, std::nullopt, false);
  }
  static std::optional<GearInfo> SavedAt(CellIndex cell) {
    // Searches a fresh load from the store and not the running board, so a gear is found only if
    // it was saved. Returns a copy, or nothing for an empty cell.
    for (const auto& info : Reloaded().gearInfos) {
      if (info->PosIndex == cell) return *info;
    }
    return std::nullopt;
  }
  // The stand-in wheel gets a mesh and a material, so that its ghost draws.
  static void GiveMesh(gf::GameObject* model) {
    auto* wheel = model->Find("gear-wheel")->GetComponent<gf::MeshRenderer>();
    // An empty mesh is enough, as the draws are counted and not looked at.
    wheel->SetMesh(gf::SharedMesh("test-wheel", [] { return gf::Mesh(); }));
    wheel->SetSharedMaterial(gf::Material::Shared("test-wheel"));
  }
  int GhostPoses() const {
    int n = 0;
    // Counts poses and not records, because a record stays in the list after its poses are
    // cleared.
    for (const auto& record : mirage->MirageObjs) n += int(record->TransformMes.size());
    return n;
  }

  static void OnClick(const MsgArgs& objs) { clicks.push_back(objs[0].As<glm::vec2>()); }
  static void OnScroll(const MsgArgs& objs) { scrolls.push_back(objs[0].As<float>()); }
  static inline std::vector<glm::vec2> clicks;
  static inline std::vector<float> scrolls;

  gf::Camera* camera = nullptr;
  MirageRenderCTR* mirage = nullptr;
  GearInputSelect input;
  // GearInputLinks points to these two windows, so they are members that last as long as the
  // fixture.
  FakeBin bin;
  FakeStoreWindow storeWindow;
};

constexpr CellIndex kA{1, 1}, kB{2, 2}, kFree{3, 1}, kClosed{6, 6};

TEST_F(BoardInputTest, DraggingABoardGearMovesSwapsOrMergesIt) {
  struct Case {
    const char* name;
    int32_t otherLv;  // 0: B is free
    GearType movedAt;
    int32_t lvAtB;
    std::optional<int32_t> lvAtA;
  };
  // The level 3 gear goes from A to B. Onto a 5 the two change places, leaving 5 at A; onto
  // another 3 they become one 4 and A is empty.
  const Case cases[] = {
      {"move", 0, GearType::Ball, 3, std::nullopt},
      {"swap", 5, GearType::Ball, 3, 5},
      {"merge", 3, GearType::Ball, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The board is shared by the cases, so whatever the last one left on the two cells is taken
    // off first.
    for (CellIndex cell : {kA, kB}) {
      if (BaseGearView* v = Board().GetView(cell)) Board().RemoveGear(v);
    }
    Place(GearType::Ball, 3, kA);
    if (c.otherLv > 0) Place(GearType::Ball, c.otherLv, kB);
    Drag(At(kA), At(kB));
    // Half a second of frames lets the slides end before the positions are compared.
    Idle(30);
    EXPECT_EQ(input.CurState(), GearInputState::Select);
    ASSERT_TRUE(SavedAt(kB).has_value());
    EXPECT_EQ(SavedAt(kB)->LV, c.lvAtB);
    EXPECT_EQ(SavedAt(kA).has_value(), c.lvAtA.has_value());
    if (c.lvAtA) {
      EXPECT_EQ(SavedAt(kA)->LV, *c.lvAtA);
    }
    // The moved model stands on its cell again, not floating.
    EXPECT_NEAR(Board().GetView(kB)->trans()->position().z, -GearPosMgr::ModelDepth, 1e-4f);
  }
}

TEST_F(BoardInputTest, ReleasedOnAClosedCellOrItsOwnCellTheGearSlidesHome) {
  BaseGearView* view = Place(GearType::Income, 2, kA);
  for (CellIndex target : {kClosed, kA}) {
    SCOPED_TRACE(testing::Message() << target.x << "," << target.y);
    Drag(At(kA), At(target));
    // The same pointer as before: the view was put back and not built again.
    EXPECT_EQ(Board().GetView(kA), view);
    // 20 frames are a third of a second, well past the end of the slide.
    Idle(20);  // the 0.2 s slide
    const glm::vec3 home = GearPosMgr::Instance().Index2Pos(kA);
    EXPECT_LT(glm::distance(view->trans()->position(), home), 1e-4f);
    ASSERT_TRUE(SavedAt(kA).has_value());
  }
}

TEST_F(BoardInputTest, TheGhostStandsOnTheFreeCellUnderTheFingerAndTwinsLightUp) {
  GiveMesh(input.GetLvBlueMapModle(3));
  Place(GearType::Ball, 3, kA);
  BaseGearView* twin = Place(GearType::Ball, 3, kB);
  Frame(At(kA), std::nullopt, false);
  Frame(std::nullopt, At(kFree), false);
  EXPECT_EQ(GhostPoses(), 1);
  EXPECT_FALSE(gf::ImmediateDraws().empty());
  const glm::vec3 ghostAt = mirage->MirageObjs[0]->TransformMes[0].Pos;
  EXPECT_EQ(ghostAt, GearPosMgr::Instance().Index2Pos(kFree));
  EXPECT_FALSE(twin->gearOutline()->activeSelf());
  Frame(std::nullopt, At(kB), false);  // over the twin: no ghost, outline lit
  EXPECT_EQ(GhostPoses(), 0);
  EXPECT_TRUE(twin->gearOutline()->activeSelf());
  // Moving off the twin has to switch its outline off again, and a closed cell shows no ghost
  // either.
  Frame(std::nullopt, At(kClosed), false);
  EXPECT_FALSE(twin->gearOutline()->activeSelf());
  EXPECT_EQ(GhostPoses(), 0);
  Frame(std::nullopt, At(kClosed), true);
  EXPECT_EQ(GhostPoses(), 0);
}

// Half the level's base price, except for the board's only gear (the next offer of an empty
// board is free, so that sale pays nothing) and never more than an offer of that level costs
// now: offers of higher levels are cut to the price limit, and buying and selling must not pay.
TEST_F(BoardInputTest, ReleasedOverTheBinTheGearIsSoldForHalfItsBasePrice) {
  struct Case {
    const char* name;
    int32_t lv;
    bool secondGear;
    bool capped;  // paid what an offer of that level costs now, less than half the base price
  };
  const Case cases[] = {{"second gear", 1, true, false},
                        {"second gear, offers cut to the limit", 4, true, true},
                        {"only gear", 4, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCash(10.0);
    Place(GearType::Income, c.lv, kA);
    if (c.secondGear) Place(GearType::Income, 1, kB);
    const double half = Constant::GetGearPrice(c.lv, 0) * 0.5;
    const double offer = GearStoneItem::GetPrice(c.lv, GearType::Income);
    if (c.secondGear) {
      // Confirms that the table's capped flag matches the current prices, so a case cannot
      // silently stop testing what its name says.
      EXPECT_EQ(offer < half, c.capped);
    }
    // In effect the smaller of half and offer, or zero for the only gear.
    const double paid = !c.secondGear ? 0.0 : c.capped ? offer : half;
    // The point (20, 20) lies inside the 60 by 60 pixel bin.
    Drag(At(kA), {20.0f, 20.0f});
    EXPECT_FALSE(Board().HasView(kA));
    EXPECT_FALSE(SavedAt(kA).has_value());
    EXPECT_DOUBLE_EQ(bin.lastPrice, paid);
    EXPECT_NEAR(CurrencyMgr::Instance().Gold(), 10.0 + paid, 0.5);  // cash is whole
    // Removes the second gear, or the later case with an only gear would not start from an empty
    // board.
    if (c.secondGear) Board().RemoveGear(Board().GetView(kB));
  }
}

TEST_F(BoardInputTest, ATapOnEmptyBoardClicksOnceAndAScrollSendsShifts) {
  const glm::vec2 p = At(kFree);
  struct Case {
    glm::vec2 releaseAt;
    bool overInterface;
    size_t clicks;
  };
  // A shift of (9, 11) is about 14.2 pixels and still counts as a tap, while 16 pixels does not.
  // In the last case the finger stays put, but the point is over the interface.
  const Case cases[] = {{p, false, 1}, {p + glm::vec2(9, 11), false, 1},
                        {p + glm::vec2(0, 16), false, 0}, {p, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.releaseAt.x - p.x << "," << c.releaseAt.y - p.y);
    gf::input::SetOverInterfaceTest([&c](glm::vec2) { return c.overInterface; });
    clicks.clear();
    Frame(p, std::nullopt, false);
    Frame(std::nullopt, c.releaseAt, true);
    EXPECT_EQ(clicks.size(), c.clicks);
  }
  // A tap within one frame counts too.
  gf::input::SetOverInterfaceTest({});
  clicks.clear();
  // Press and release arrive in the same update, so the input has to handle both in one step.
  Frame(p, std::nullopt, true);
  EXPECT_EQ(clicks.size(), 1u);
  // Moving the finger 50 px up lowers the camera goal by 0.5.
  scrolls.clear();
  Frame(p, std::nullopt, false);
  Frame(std::nullopt, p - glm::vec2(0, 50), false);
  Frame(std::nullopt, p - glm::vec2(0, 50), true);
  // One message for three frames: neither the press nor the release without movement sends a
  // shift.
  ASSERT_EQ(scrolls.size(), 1u);
  EXPECT_FLOAT_EQ(scrolls[0], -0.5f);
}

class BoardBuyTest : public BoardInputTest {
 protected:
  void SetUp() override {
    BoardInputTest::SetUp();
    SaveOffer(0, GearType::Ball, 2, 40.0);
    Store().SetOff();  // the saved offer is read anew
    storeWindow.model = GearModle(GearType::Ball, 2);
    GearInputLinks::Instance().storeWindow = &storeWindow;
    // An income gear, so it differs in kind from the ball gear on offer.
    Place(GearType::Income, 1, kA);  // a board with a gear: offers are not free
  }
};

TEST_F(BoardBuyTest, DraggingAnOfferOntoAFreeCellOrATwinBuysIt) {
  // The same cell twice on purpose: the first round finds it free and places level 2, the second
  // finds that gear and merges to level 3.
  for (CellIndex target : {kFree, kFree}) {
    SCOPED_TRACE(testing::Message() << target.x << "," << target.y);
    SetCash(1000.0);
    // Price and level are read before the drag, because the purchase uses up the offer.
    const double price = Store().GetStone(0)->Price();
    const int32_t lv = Store().GetStone(0)->LV();
    const std::optional<GearInfo> before = SavedAt(target);
    Drag(FakeStoreWindow::kSlot, At(target));
    EXPECT_EQ(input.CurState(), GearInputState::Select);
    ASSERT_TRUE(SavedAt(target).has_value());
    EXPECT_EQ(SavedAt(target)->LV, before ? before->LV + 1 : lv);  // second round: a merge
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 1000.0 - price);
    // After the purchase the store's model has to be back at its place in the slot, ready for the
    // next offer.
    EXPECT_EQ(storeWindow.model->transform().localPosition(),
              glm::vec3(glm::vec2(Constant::GearStoneGearViewLocalPos), 0.0f));
    // The next offer is bought as the same gear so that the second round merges.
    SaveOffer(0, GearType::Ball, 2, 40.0);
    Store().SetOff();
  }
}

TEST_F(BoardBuyTest, WithoutEnoughCashTheDragIsCutShortAfterAFifthOfASecond) {
  SetCash(1.0);
  Frame(FakeStoreWindow::kSlot, std::nullopt, false);
  EXPECT_EQ(input.CurState(), GearInputState::Buy);
  // At most 11 frames of 0.02 s, 0.22 s in all, which is just over the fifth of a second. The loop
  // ends as soon as the input leaves Buy.
  for (int i = 0; i < 11 && input.CurState() == GearInputState::Buy; ++i) {
    Frame(std::nullopt, At(kFree), false, 0.02f);
  }
  EXPECT_EQ(input.CurState(), GearInputState::Select);
  EXPECT_FALSE(SavedAt(kFree).has_value());
  // The cut drag costs nothing; the single price animation of slot 0 is the player's answer.
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 1.0);
  EXPECT_EQ(storeWindow.priceAnims, std::vector<int>{0});
  Idle(30);  // slid back
  EXPECT_EQ(storeWindow.model->transform().localPosition(),
            glm::vec3(glm::vec2(Constant::GearStoneGearViewLocalPos), 0.0f));
}

TEST_F(BoardBuyTest, CutShortOverATwinLeavesNoOutlineLit) {
  SetCash(1.0);
  // Same kind and level as the offer, so the drag is held over a possible merge when it is cut.
  BaseGearView* twin = Place(GearType::Ball, 2, kFree);
  Frame(FakeStoreWindow::kSlot, std::nullopt, false);
  // 15 frames of 0.02 s are 0.3 s, past the moment of the cut.
  for (int i = 0; i < 15; ++i) Frame(std::nullopt, At(kFree), false, 0.02f);
  EXPECT_EQ(input.CurState(), GearInputState::Select);
  EXPECT_FALSE(twin->gearOutline()->activeSelf());
}

TEST_F(BoardInputTest, LeavingTheBoardInputMidDragPutsTheGearBack) {
  BaseGearView* view = Place(GearType::Ball, 2, kA);
  Frame(At(kA), std::nullopt, false);
  Frame(std::nullopt, At(kFree), false);
  // While dragged, the gear is off its cell. Over therefore has to put it back, or the board would
  // lose it.
  ASSERT_FALSE(Board().HasView(kA));
  input.Over();
  EXPECT_EQ(Board().GetView(kA), view);
  EXPECT_EQ(GhostPoses(), 0);
}

TEST_F(BoardInputTest, AWarmDragAllocatesNothingPerFrame) {
  Place(GearType::Ball, 3, kA);
  Place(GearType::Ball, 3, kB);
  // Covers a free cell, the twin, a closed cell and one more cell, so moving between them switches
  // ghost and outline on and off.
  const glm::vec2 path[] = {At(kFree), At(kB), At(kClosed), At({2, 0})};
  Frame(At(kA), std::nullopt, false);
  // Warm: every kind of cell seen, and the hint eases of the drag's start over.
  for (int round = 0; round < 5; ++round) {
    for (glm::vec2 p : path) Frame(std::nullopt, p, false);
  }
  // Created only after the warm rounds, so buffers that grew there are not counted. The 12 frames
  // that follow include the helper's own steps.
  AllocCounter counter;
  for (int round = 0; round < 3; ++round) {
    for (glm::vec2 p : path) Frame(std::nullopt, p, false);
  }
  EXPECT_EQ(counter.Count(), 0);
  // Dropping the gear on its own cell ends the drag before the fixture is torn down.
  Frame(std::nullopt, At(kA), true);
}

TEST_F(BoardInputTest, MirageRecordsAddUpPosesAndIgnoreUnknownModels) {
  gf::GameObject* model = GearModle(GearType::Ball, 1);
  GiveMesh(model);
  mirage->ClearAll(model);  // never given: nothing happens
  EXPECT_TRUE(mirage->MirageObjs.empty());
  mirage->AddGoal(model, glm::vec3(1.0f), glm::quat(1, 0, 0, 0));
  mirage->AddGoal(model, glm::vec3(2.0f), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(GhostPoses(), 2);
  // Empties the list of draws, so the count below comes from this one OnRender call.
  gf::ClearImmediateDraws();
  mirage->OnRender();
  // The source model itself is hidden, and what shows is the ghosts drawn from its meshes.
  EXPECT_FALSE(model->activeSelf());
  const size_t perPose = mirage->MirageObjs[0]->meshes.size();
  EXPECT_EQ(perPose, 1u);  // the hidden parts (outline, mask, ball) are left out
  // Two poses of one model share one record, and each pose draws all of its meshes: 2 times 1
  // here.
  EXPECT_EQ(gf::ImmediateDraws().size(), 2 * perPose);
  // Column 3 of the matrix is the translation. With one mesh per pose, draw 1 belongs to the
  // second pose, at (2, 2, 2).
  EXPECT_EQ(glm::vec3(gf::ImmediateDraws()[1].matrix[3]), glm::vec3(2.0f));
  EXPECT_EQ(gf::ImmediateDraws()[0].color, MirageRenderCTR::GhostTint);
  mirage->ClearAll(model);
  EXPECT_EQ(GhostPoses(), 0);
  // ClearAll drops the poses but keeps the model's record.
  EXPECT_EQ(mirage->MirageObjs.size(), 1u);
}

}  // namespace
