// The window framework: creation from templates and its error texts, groups, pooled masks,
// open and close animations (reopening while closing, Custom closes waiting for their
// children), the tap-outside close, the message tip and the "ui" script target.
#include "frame/Singleton.h"
#include "persistence/LocalAssetMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/TargetResolvers.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "support/FreshGameTest.h"
#include "ui/MaskItemView.h"
#include "ui/MsgTipWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/UiWindows.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Records its hooks, so tests can see when each one ran.
class ProbeWindow : public BaseWindow {
 public:
  // Nothing empties this list. A window is made once per name and reused, so the hooks of every
  // opening and closing in a test pile up here in the order they ran.
  std::vector<std::string> calls;
  void OnPreOpen() override { calls.push_back("OnPreOpen"); }
  void OnOpen() override { calls.push_back("OnOpen"); }
  void OnPreClose() override { calls.push_back("OnPreClose"); }
  void OnClose() override { calls.push_back("OnClose"); }
  int Count(const std::string& hook) const { return static_cast<int>(std::count(calls.begin(), calls.end(), hook)); }
};

// Builds each window from a template defined inside the test. Define has to come before the first
// call that asks for the name, because the manager looks the template up as "ui/Win_" plus that
// name.
class WindowTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    gf::app::SetScreenSize({720, 1280});  // one pixel per reference unit
    // The templates name their components by string, so these names have to be known before any
    // template is built. "ProbeWindow" is the name that Define puts on each window.
    gf::RegisterUiComponents();
    RegisterUiWindows();
    RegisterWindowComponent<ProbeWindow>("ProbeWindow");
  }
  // A window template "ui/Win_<name>": a full-screen root with a 200 x 200 panel in the middle.
  static void Define(const std::string& name, json info, json children = json::array()) {
    // The caller passes only the settings it cares about, or an empty object for the defaults. The
    // type is added to this by-value copy, so the caller's object stays as it was.
    info["type"] = "WindowInfo";
    // The panel goes in after the caller's children, so it is the last sibling under Root. Centred
    // on a 720 x 1280 screen it covers x 260 to 460 and y 540 to 740, which the tap test relies
    // on.
    children.push_back({{"name", "Panel"},
                        {"components", {{{"type", "RectTransform"}, {"sizeDelta", {200, 200}}}, {{"type", "Image"}}}}});
    const json desc = {{"name", "Win_" + name},
                       {"components", {{{"type", "ProbeWindow"}}, info, {{"type", "RectTransform"}, {"stretch", true}}}},
                       {"children", {{{"name", "Root"}, {"children", children}}}}};
    // The description is captured by value because the factory runs later, when the window is
    // first asked for, and by then the locals of Define are gone.
    gf::TemplateLibrary::Get().RegisterFactory(
        "ui/Win_" + name, [desc](gf::Transform* parent) { return gf::TemplateLibrary::Get().Build(desc, parent); });
  }
  // GetWindow builds a window that does not exist yet but does not open it, so this can be called
  // before OpenWindow. The result is null when the window cannot be made or is not a ProbeWindow.
  static ProbeWindow* Probe(const std::string& name) {
    return dynamic_cast<ProbeWindow*>(WindowMgr::Instance().GetWindow(name));
  }
  // Runs whole frames in a fixed order: clock, scene updates, routines, then tweens. The small
  // slack in the loop test absorbs float rounding: 0.2 s at 0.05 s must give 4 frames, and a sum
  // that lands just under 0.2 would otherwise add a fifth.
  static void Frames(float seconds, float dt = 0.05f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
      gf::time::BeginFrame(dt);
      gf::Scene::Get().Update(dt);
      gf::RoutineHost::StepAll();
      gf::TweenRunner::Get().Step(dt);
    }
  }
  // Press and release are put in separate input frames, each processed on its own, so the event
  // system sees a press first and a release later. A failed assertion here leaves only this
  // helper; the calling test goes on.
  static void Tap(glm::vec2 pixel) {
    auto* events = gf::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    gf::input::BeginFrame();
    gf::input::PointerDown({}, pixel);
    events->Process();
    gf::input::BeginFrame();
    gf::input::PointerUp({}, pixel);
    events->Process();
  }
  static WindowMgr& Mgr() { return WindowMgr::Instance(); }
};

TEST_F(WindowTest, AWindowIsMadeOnceNamedAndSortedOntoTheCanvasOfItsType) {
  Define("Modal", {{"windowType", "Modal"}});
  ProbeWindow* w = Probe("Modal");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Probe("Modal"), w);
  EXPECT_EQ(w->gameObject().name(), "Win_Modal");
  // Asking for a window builds it hidden; only OpenWindow shows it.
  EXPECT_FALSE(w->gameObject().activeSelf());
  ASSERT_NE(UIRootTwoD::Instance(), nullptr);
  EXPECT_EQ(w->transform().parent(), &UIRootTwoD::Instance()->modalCanvas->gameObject().transform());
  EXPECT_NE(w->canvasGroup, nullptr) << "a group-alpha component is added when missing";
}

TEST_F(WindowTest, MissingTemplateOrWindowComponentLogsAndDoesNothing) {
  gf::log::ScopedCapture capture;
  Mgr().OpenWindow("Nowhere");
  EXPECT_TRUE(capture.Contains("无法获得窗口Nowhere资源！"));
  EXPECT_TRUE(capture.Contains("open window fail window is null Nowhere"));
  Mgr().CloseWindow("Nowhere");
  // Closing an unknown window logs the same "open window fail" text as opening it, so the count is
  // two: one from each call.
  EXPECT_EQ(capture.Count("open window fail window is null Nowhere"), 2);

  // This template builds an object without any components. Loading therefore succeeds and the
  // failure comes one step later, when no window component is found on it, with a message of its
  // own.
  const json bare = {{"name", "Win_Bare"}};
  gf::TemplateLibrary::Get().RegisterFactory("ui/Win_Bare", [bare](gf::Transform* p) { return gf::TemplateLibrary::Get().Build(bare, p); });
  EXPECT_EQ(Mgr().GetWindow("Bare"), nullptr);
  EXPECT_TRUE(capture.Contains("预制上没有挂对应的脚本:Bare"));
  EXPECT_TRUE(Mgr().OpenList().empty());
}

TEST_F(WindowTest, HooksRunInOrderAndOpeningTwiceOrClosingTwiceDoesNothing) {
  Define("Plain", json::object());
  Mgr().OpenWindow("Plain");
  Mgr().OpenWindow("Plain");
  ProbeWindow* w = Probe("Plain");
  EXPECT_TRUE(w->gameObject().activeSelf());
  Mgr().CloseWindow("Plain");
  Mgr().CloseWindow("Plain");
  // No frame is run in this test. Without an animation type all four hooks run inside the open and
  // close calls themselves, and the repeated calls add no entries.
  EXPECT_EQ(w->calls, (std::vector<std::string>{"OnPreOpen", "OnOpen", "OnPreClose", "OnClose"}));
  EXPECT_FALSE(w->gameObject().activeSelf());
}

TEST_F(WindowTest, OpeningAWindowOfAGroupClosesTheOthersOfThatGroupOnly) {
  Define("A", {{"group", 3}});
  Define("B", {{"group", 3}});
  Define("C", json::object());
  Define("D", json::object());
  Mgr().OpenWindow("B");
  Mgr().OpenWindow("C");
  Mgr().OpenWindow("D");
  Mgr().OpenWindow("A");
  // A shares group 3 with B, so opening A removes B from the list. C and D have no group and stay,
  // in the order they were opened.
  EXPECT_EQ(Mgr().OpenList(), (std::vector<std::string_view>{"C", "D", "A"}));
  EXPECT_FALSE(Probe("B")->hasOpen);
  EXPECT_TRUE(Probe("C")->hasOpen) << "group 0 never closes anything";
  // The latest opened is drawn last within its canvas.
  const auto& siblings = Probe("A")->transform().parent()->children();
  EXPECT_EQ(siblings.back(), &Probe("A")->transform());
}

TEST_F(WindowTest, MasksLieBehindTheirWindowsAndReturnToThePool) {
  Define("A", {{"mask", true}});
  Define("B", {{"mask", true}});
  Define("C", {{"mask", true}});
  Mgr().OpenWindow("A");
  Mgr().OpenWindow("B");
  ASSERT_EQ(Mgr().MaskList().size(), 2u);
  for (const char* name : {"A", "B"}) {
    SCOPED_TRACE(name);
    ProbeWindow* w = Probe(name);
    ASSERT_NE(w->mask, nullptr);
    gf::Transform& m = w->mask->ItemGO().transform();
    EXPECT_EQ(m.parent(), w->transform().parent());
    // The mask sits directly before its window among the siblings, giving mask A, A, mask B, B.
    // Each mask therefore covers the windows opened earlier but never its own.
    EXPECT_EQ(m.GetSiblingIndex() + 1, w->transform().GetSiblingIndex());
    EXPECT_EQ(w->mask->ItemGO().name(), "Mask");
  }
  EXPECT_NE(Probe("A")->mask, Probe("B")->mask);

  // The pointer is kept because closing clears the window's own mask field, and the test still has
  // to look at the mask once it is back in the pool.
  MaskItemView* aMask = Probe("A")->mask;
  Mgr().CloseWindow("A");
  EXPECT_EQ(Probe("A")->mask, nullptr);
  EXPECT_EQ(aMask->State, UIMaskState::None);
  EXPECT_FALSE(aMask->ItemGO().activeSelf());

  Mgr().OpenWindow("C");
  EXPECT_EQ(Probe("C")->mask, aMask);
  // The list counts pooled masks as well as those in use. It stays at two because C takes the mask
  // that A gave back, which then has to move to the place just behind C.
  EXPECT_EQ(Mgr().MaskList().size(), 2u);
  EXPECT_EQ(aMask->ItemGO().transform().GetSiblingIndex() + 1, Probe("C")->transform().GetSiblingIndex());
}

TEST_F(WindowTest, OpenAndCloseAnimationsEndInTheirPoseAndCallTheHookAtTheEnd) {
  struct Case {
    const char* type;
    glm::vec3 openPos, closedPos;
    float openScale, closedScale, openAlpha, closedAlpha;
  };
  // Only the Position animation uses these two places: it ends at y 40 when open and returns to y
  // -500 when closed. The other types leave the position at zero and change scale, alpha or both.
  const glm::vec3 def{0, -500, 0}, open{0, 40, 0}, zero{0, 0, 0};
  const Case cases[] = {
      {"Position", open, def, 1, 1, 1, 1},
      {"Scale", zero, zero, 1, 0, 1, 1},
      {"Alpha", zero, zero, 1, 1, 1, 0},
      {"ScaleAndAlpha", zero, zero, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each case needs its own name. A window is made once per name, so a shared one would bring
    // along the settings, the pose and the recorded hooks of the case before.
    const std::string name = std::string("Anim") + c.type;
    Define(name, {{"openAnimType", c.type}, {"closeAnimType", c.type}, {"animTime", 0.3},
                  {"defaultPos", {def.x, def.y, def.z}}, {"openPos", {open.x, open.y, open.z}}});
    Mgr().OpenWindow(name);
    ProbeWindow* w = Probe(name);
    // The animation lasts 0.3 s. After 0.2 s the hook must not have run; 0.15 s more makes 0.35 s,
    // past the end. Closing is timed in the same way.
    Frames(0.2f);
    EXPECT_EQ(w->Count("OnOpen"), 0);
    Frames(0.15f);
    EXPECT_EQ(w->Count("OnOpen"), 1);
    // This compares exactly, so the animation has to land on its end value and not merely stop
    // close to it.
    EXPECT_EQ(w->transform().localPosition(), c.openPos);
    EXPECT_FLOAT_EQ(w->transform().localScale().x, c.openScale);
    EXPECT_FLOAT_EQ(w->canvasGroup->alpha(), c.openAlpha);

    Mgr().CloseWindow(name);
    Frames(0.2f);
    EXPECT_TRUE(w->gameObject().activeSelf()) << "still closing";
    Frames(0.15f);
    EXPECT_EQ(w->Count("OnClose"), 1);
    EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_EQ(w->transform().localPosition(), c.closedPos);
    EXPECT_FLOAT_EQ(w->transform().localScale().x, c.closedScale);
    EXPECT_FLOAT_EQ(w->canvasGroup->alpha(), c.closedAlpha);
  }
}

TEST_F(WindowTest, OpeningAWindowThatIsClosingCancelsTheHide) {
  Define("Pop", {{"openAnimType", "ScaleAndAlpha"}, {"closeAnimType", "ScaleAndAlpha"}, {"animTime", 0.3}, {"mask", true}});
  Mgr().OpenWindow("Pop");
  Frames(0.4f);
  Mgr().CloseWindow("Pop");
  // The close is 0.1 s into its 0.3 s when the window is opened again. The full second that
  // follows is far longer than the remaining 0.2 s, so a hide or fade left running would have
  // shown itself by then.
  Frames(0.1f);
  Mgr().OpenWindow("Pop");
  Frames(1.0f);
  ProbeWindow* w = Probe("Pop");
  EXPECT_EQ(w->Count("OnClose"), 0);
  EXPECT_TRUE(w->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(w->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(w->canvasGroup->alpha(), 1.0f) << "the closing fade was stopped too";
  ASSERT_NE(w->mask, nullptr);
  EXPECT_TRUE(w->mask->ItemGO().activeSelf());
}

// A child that slides in by itself. It rests at y 100 and starts 300 lower, at y -200; the timer
// is the length of its slide in seconds.
json Slider(const char* name, float timer) {
  return {{"name", name},
          {"position", {0, 100, 0}},
          {"components", {{{"type", "OnEnableAnim"}, {"initOffset", {0, -300, 0}}, {"Timer", timer}}}}};
}

TEST_F(WindowTest, CustomCloseHidesWhenTheLastChildAnimationEnds) {
  Define("Empty", {{"openAnimType", "Custom"}, {"closeAnimType", "Custom"}});
  Mgr().OpenWindow("Empty");
  // With no child animation there is nobody to report an end, so a close that waited for one would
  // never finish. The window has to be hidden within the call.
  Mgr().CloseWindow("Empty");
  EXPECT_FALSE(Probe("Empty")->gameObject().activeSelf()) << "no child animations: hidden at once";

  Define("Slides", {{"openAnimType", "Custom"}, {"closeAnimType", "Custom"}},
         json::array({Slider("s1", 0.1f), Slider("s2", 0.2f), Slider("s3", 0.3f)}));
  Mgr().OpenWindow("Slides");
  ProbeWindow* w = Probe("Slides");
  gf::GameObject* s3 = w->gameObject().Find("Root/s3");
  EXPECT_EQ(s3->transform().localPosition(), glm::vec3(0, -200, 0)) << "starts at the offset";
  Frames(0.4f);
  EXPECT_EQ(s3->transform().localPosition(), glm::vec3(0, 100, 0));
  EXPECT_EQ(w->Count("OnOpen"), 0) << "Custom does not call the window's OnOpen";

  Mgr().CloseWindow("Slides");
  // Counts the child animations that still have to end. After 0.25 s the slides of 0.1 s and 0.2 s
  // are done and one is left; at 0.35 s the last has ended and the window hides.
  EXPECT_EQ(w->CloseSingal, 3);
  Frames(0.25f);
  EXPECT_TRUE(w->gameObject().activeSelf());
  EXPECT_EQ(w->CloseSingal, 1);
  Frames(0.1f);
  EXPECT_FALSE(w->gameObject().activeSelf());
  EXPECT_EQ(w->Count("OnClose"), 1);
}

TEST_F(WindowTest, ReopeningDuringACustomCloseKeepsTheWindowOpen) {
  Define("Slides", {{"openAnimType", "Custom"}, {"closeAnimType", "Custom"}}, json::array({Slider("s1", 0.3f)}));
  Mgr().OpenWindow("Slides");
  Frames(0.4f);
  Mgr().CloseWindow("Slides");
  // The child's closing slide has 0.2 s left here. If its end still counted after the reopening,
  // it would hide the window during the next second.
  Frames(0.1f);
  Mgr().OpenWindow("Slides");
  Frames(1.0f);
  EXPECT_TRUE(Probe("Slides")->gameObject().activeSelf());
  EXPECT_EQ(Probe("Slides")->Count("OnClose"), 0);
}

TEST_F(WindowTest, TappingOutsideTheContentClosesAWindowWithCloseOnEmpty) {
  Define("Tap", {{"closeOnEmpty", true}});
  Mgr().OpenWindow("Tap");
  ProbeWindow* w = Probe("Tap");
  ASSERT_NE(w->emptyClose, nullptr);
  EXPECT_EQ(w->transform().GetChild(0), &w->emptyClose->transform()) << "behind all content";
  EXPECT_EQ(w->emptyClose->name(), "EmptyClose");

  // The centre of the screen lies inside the panel, so this tap must not close the window. The
  // point (50, 50) lies outside the panel and reaches the full-screen catcher behind it.
  Tap({360, 640});  // on the panel
  EXPECT_TRUE(w->hasOpen);
  Tap({50, 50});
  EXPECT_FALSE(w->hasOpen);

  Mgr().OpenWindow("Tap");
  Tap({50, 1200});
  EXPECT_FALSE(w->hasOpen);
  int made = 0;
  for (gf::Transform* child : w->transform().children()) made += child->gameObject().name() == "EmptyClose";
  EXPECT_EQ(made, 1) << "made once and reused";
}

TEST_F(WindowTest, UiTargetIsTheCentreOfTheElementInPixels) {
  Define("Target", json::object());
  Mgr().OpenWindow("Target");
  const std::vector<std::string> path{"Win_Target/Root/Panel"};
  const auto p = gf::script::ResolveTarget("ui", path);
  ASSERT_TRUE(p.has_value());
  // The root fills the 720 x 1280 screen and one unit is one pixel, so the centre of the middle
  // panel is (360, 640).
  EXPECT_NEAR(p->x, 360.0f, 1e-3f);
  EXPECT_NEAR(p->y, 640.0f, 1e-3f);
  const std::vector<std::string> missing{"Win_Target/Root/Nope"};
  EXPECT_FALSE(gf::script::ResolveTarget("ui", missing).has_value());
  Mgr().CloseWindow("Target");
  EXPECT_FALSE(gf::script::ResolveTarget("ui", path).has_value()) << "a hidden window is not a target";
}

class MsgTipTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    EXPECT_EQ(MsgTipWindow::Instance(), nullptr) << "no manager, no window";
    // Called for its side effect: creating the manager also creates the tip window, which the
    // tests then find through MsgTipWindow::Instance().
    Mgr();
  }
};

TEST_F(MsgTipTest, ATipShowsForASecondAndIsGoneHalfASecondLater) {
  MsgTipWindow* tip = MsgTipWindow::Instance();
  ASSERT_NE(tip, nullptr);
  tip->ShowTip("Waiting to refresh!");
  EXPECT_TRUE(Mgr().IsOpen("MsgTipWindow"));
  EXPECT_EQ(tip->txtTitle->text(), "Waiting to refresh!");
  // A tip closes 1.5 s after it was shown. The second text arrives at 1.4 s, and the window is
  // gone at 1.6 s, so a new text does not restart the time.
  Frames(1.4f);
  EXPECT_TRUE(Mgr().IsOpen("MsgTipWindow"));
  tip->ShowTip("AD not ready");
  EXPECT_EQ(tip->txtTitle->text(), "AD not ready") << "a second tip only replaces the text";
  Frames(0.2f);
  EXPECT_FALSE(Mgr().IsOpen("MsgTipWindow"));
  EXPECT_FALSE(tip->gameObject().activeSelf());
}

TEST_F(MsgTipTest, TappingATipClosesItAtOnce) {
  MsgTipWindow* tip = MsgTipWindow::Instance();
  ASSERT_NE(tip, nullptr);
  tip->ShowTip("AD not ready");
  // At 0.2 s the tip is still in its first second. The next round taps at 1.1 s, when closing is
  // under way, so both ways of cutting a tip short are covered.
  Frames(0.2f);
  tip->OnCloseClick();
  EXPECT_FALSE(Mgr().IsOpen("MsgTipWindow"));
  tip->ShowTip("AD not ready");
  Frames(1.1f);  // the close routine has started
  tip->OnCloseClick();
  EXPECT_FALSE(Mgr().IsOpen("MsgTipWindow"));
  tip->ShowTip("AD not ready");
  // A close routine left over from the tip before would have had about 0.4 s to go. Waiting 0.6 s
  // passes that moment yet stays well within the new tip's own 1.5 s.
  Frames(0.6f);
  EXPECT_TRUE(Mgr().IsOpen("MsgTipWindow")) << "the stopped routine does not close the next tip";
}

}  // namespace
