/*
 * Drives PropDragPos with a scripted finger and checks where props end up, what is saved and how
 * far the view scrolls. Each step goes through Frame, which feeds pointer events, updates the drag
 * and then steps the tweens; At turns a cylinder's order into the screen point to press. Results
 * are read from the prop views, from the world's saved list and from the SetCameraY messages
 * gathered in scrolls. The fixture starts the drag handler last, once camera, input and messages
 * are ready, and ends it first.
 */
#include "PropTest.h"

#include "frame/CameraMgr.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "props/PropDragPos.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "world/BoardView.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class PropDragTest : public PropTest {
 protected:
  void SetUp() override {
    PropTest::SetUp();
    gf::input::Reset();
    gf::app::SetScreenSize({720, 1280});
    camera = CreateBoardCamera();
    // The camera gets the same pixel size as the screen, so that points from At and pointer
    // positions share one scale.
    camera->SetPixelSize({720, 1280});
    CameraMgr::Instance().init();
    // With these messages registered the world's record hears of prop changes, which Saved relies
    // on.
    Mgr().InitMsg();
    Send::RegisterMsg(SendType::SetCameraY, BroadcastCallBack::Of<&OnScroll>());
    scrolls.clear();
    drag.Start();
  }
  void TearDown() override {
    drag.Over();
    gf::input::Reset();
    // The window test is global to the input code; left in place it would carry over into the next
    // test.
    gf::input::SetOverInterfaceTest({});
    PropTest::TearDown();
  }
  // The screen point over a cylinder, read in the board plane as the game reads the pointer.
  glm::vec2 At(int order) const {
    glm::vec3 p = CylinderPosMgr::Instance().GetPos(order);
    p.z = 0.0f;
    return glm::vec2(camera->WorldToScreenPoint(p));
  }
  // One frame of input, in the order a device gives it: press, move, release, then the drag reads
  // the result. Tweens step after the drag, so one started in this frame already advances.
  // Props().Update() is not called, so cooldowns get no time from here.
  void Frame(std::optional<glm::vec2> down, std::optional<glm::vec2> move, bool up, float dt = 0.02f) {
    const gf::input::Contact finger{gf::input::PointerSource::Script, 0};
    gf::input::BeginFrame();
    if (down) gf::input::PointerDown(finger, *down);
    if (move) gf::input::PointerMove(finger, *move);
    // A release needs a position: this frame's move, else its press, else where the pointer last
    // was.
    if (up) gf::input::PointerUp(finger, move ? *move : down ? *down : gf::input::PointerPosition());
    gf::time::BeginFrame(dt);
    drag.Update(dt);
    gf::TweenRunner::Get().Step(dt);
  }
  // A full gesture: one frame for the press, ten moves of a tenth of the way each, the release,
  // then 80 idle frames, which is 1.6 s.
  void Drag(glm::vec2 from, glm::vec2 to) {
    Frame(from, std::nullopt, false);
    for (int i = 1; i <= 10; ++i) Frame(std::nullopt, from + (to - from) * (float(i) / 10), false);
    Frame(std::nullopt, to, true);
    for (int i = 0; i < 80; ++i) Frame(std::nullopt, std::nullopt, false);  // tweens settle
  }
  static std::vector<std::pair<int, PropType>> Saved() {
    std::vector<std::pair<int, PropType>> out;
    for (const CylinderPropInfo& info : World(0).PropInfos()) out.emplace_back(info.belong, info.propType);
    // Sorted by cylinder, so a comparison does not depend on the order in which the record stores
    // its entries.
    std::sort(out.begin(), out.end());
    return out;
  }
  static void OnScroll(const MsgArgs& objs) { scrolls.push_back(objs[0].As<float>()); }
  static inline std::vector<float> scrolls;

  gf::Camera* camera = nullptr;
  PropDragPos drag;
};

// Held, every cylinder and prop grows and the rings hide; dropped on a free cylinder the prop
// moves there and everything shrinks back.
TEST_F(PropDragTest, DropOnAFreeCylinderMovesTheProp) {
  BasePropView* split = Use(PropType::Split, 1);
  // A cooldown makes the ring visible first; without it the check that the ring hides would prove
  // nothing.
  split->IntoCD(2.0f);
  Frame(At(1), std::nullopt, false);
  // The finger drifts up to 70 pixels over 0.3 s, long enough for the growing to finish. Cylinder
  // 0 is checked below because it is not the one held.
  for (int i = 0; i < 15; ++i) Frame(std::nullopt, At(1) + glm::vec2(5.0f * i, 0.0f), false);
  EXPECT_TRUE(drag.InDrag());
  EXPECT_NEAR(Cylinder(0).trans()->localScale().x, 1.2f, 1e-3f);
  EXPECT_NEAR(split->Modle()->transform().localScale().x, 1.4f, 1e-3f);
  EXPECT_FALSE(split->Ring().IsShown());
  // The finger arrives over cylinder 7 one frame before it lifts, so the drag has seen it there
  // when the release comes.
  Frame(std::nullopt, At(7), false);
  Frame(std::nullopt, At(7), true);
  for (int i = 0; i < 30; ++i) Frame(std::nullopt, std::nullopt, false);
  EXPECT_FALSE(drag.InDrag());
  EXPECT_EQ(Props().GetView(7), split);
  EXPECT_EQ(Saved(), (std::vector<std::pair<int, PropType>>{{7, PropType::Split}}));
  EXPECT_NEAR(Cylinder(0).trans()->localScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(split->Modle()->transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_TRUE(split->Ring().IsShown()) << "its cooldown still runs";
  EXPECT_EQ(split->Modle()->transform().position(), CylinderPosMgr::Instance().GetPropPos(7));
}

TEST_F(PropDragTest, DropOnAPropSwapsAndOnItselfChangesNothing) {
  BasePropView* egg = Use(PropType::GoldenEggs, 2);
  BasePropView* portal = Use(PropType::Teleport, 5);
  egg->IntoCD(6.0f);
  Drag(At(2), At(5));
  EXPECT_EQ(Props().GetView(5), egg);
  EXPECT_EQ(Props().GetView(2), portal);
  EXPECT_NEAR(egg->GetCDTimer(), 6.0f, 1e-4f) << "cooldowns pause while props are moved";
  EXPECT_TRUE(portal->Working());
  const auto before = Saved();
  // Three pixels still lie over cylinder 5, so the prop is dropped on its own place.
  Drag(At(5), At(5) + glm::vec2(3.0f, 0.0f));
  EXPECT_EQ(Props().GetView(5), egg);
  EXPECT_EQ(Saved(), before);
}

TEST_F(PropDragTest, DropAwayFromEveryCylinderSendsThePropBack) {
  BasePropView* rainbow = Use(PropType::Rainbow, 3);
  const glm::vec3 home = rainbow->Modle()->transform().position();
  Drag(At(3), glm::vec2(40.0f, 40.0f));
  EXPECT_EQ(Props().GetView(3), rainbow);
  EXPECT_NEAR(glm::distance(rainbow->Modle()->transform().position(), home), 0.0f, 1e-3f);
}

TEST_F(PropDragTest, LeavingMidDragPutsThePropBack) {
  BasePropView* portal = Use(PropType::Teleport, 6);
  const glm::vec3 home = portal->Modle()->transform().position();
  Frame(At(6), std::nullopt, false);
  for (int i = 0; i < 20; ++i) Frame(std::nullopt, At(6) + glm::vec2(4.0f * i, 0.0f), false);
  // Over comes while the finger is still down, with no release; the frames after it only let the
  // way back play out.
  drag.Over();
  for (int i = 0; i < 20; ++i) Frame(std::nullopt, std::nullopt, false);
  EXPECT_EQ(portal->Modle()->transform().position(), home);
  EXPECT_NEAR(portal->Modle()->transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(Props().GetView(6), portal);
  // Started again so that the Over in TearDown has a Start to match.
  drag.Start();
}

TEST_F(PropDragTest, EmptySpaceDragsTheViewUnlessOverAWindow) {
  const glm::vec2 empty{360.0f, 300.0f};
  gf::input::SetOverInterfaceTest([](glm::vec2) { return true; });
  Drag(empty, empty + glm::vec2(0.0f, 100.0f));
  EXPECT_TRUE(scrolls.empty());
  gf::input::SetOverInterfaceTest({});
  Drag(empty, empty + glm::vec2(0.0f, 100.0f));
  ASSERT_FALSE(scrolls.empty());
  // Only the sum is checked, as it does not depend on how the movement is split into messages: 100
  // pixels * 0.01 = 1.
  float sum = 0.0f;
  for (float s : scrolls) sum += s;
  EXPECT_NEAR(sum, 1.0f, 1e-4f) << "a hundredth per pixel";
  EXPECT_FALSE(drag.InDragCamera());
}

TEST_F(PropDragTest, HoldingAPropAtTheTopScrollsEveryFrame) {
  Use(PropType::Balloon, 4);
  Frame(At(4), std::nullopt, false);
  // Drops whatever the press itself sent, so the next count covers the five held frames alone.
  scrolls.clear();
  for (int i = 0; i < 5; ++i) Frame(std::nullopt, glm::vec2(360.0f, 60.0f), false);
  // The finger rests at one point after the first of these frames, yet each frame sends 4 * 0.02 =
  // 0.08: scrolling at the edge goes by time, not by movement. Near the bottom the sign turns, and
  // in the middle nothing is sent.
  EXPECT_EQ(scrolls, std::vector<float>(5, 4.0f * 0.02f));
  scrolls.clear();
  Frame(std::nullopt, glm::vec2(360.0f, 1250.0f), false);
  EXPECT_EQ(scrolls, std::vector<float>{-4.0f * 0.02f});
  scrolls.clear();
  Frame(std::nullopt, glm::vec2(360.0f, 640.0f), false);
  EXPECT_TRUE(scrolls.empty());
}

}  // namespace
