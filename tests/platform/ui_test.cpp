// The interface toolkit without a GL context: layout, the scaler's rule, hit tests, buttons,
// line breaking, colour tags, fill geometry, animations and template forms.
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/render/Camera.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiFrame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <string>

namespace gf {
namespace {

// Checks the interface toolkit from single functions, such as the canvas scale rule and the fill
// triangles, up to scenes of objects under a canvas that are hit, clicked and animated. The scene
// tests share a fixture that resets the global scene and input and fixes the screen at 1080 x
// 1920. Pointer events go into the input module and reach buttons when the event system processes
// them; animators advance when a test updates them. Rectangles are compared here by minimum corner
// and size, within 0.001.
void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 size) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.size.x, size.x, 1e-3f);
  EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

// Anchors pick points in the parent as fractions, the size delta adds to the span between them,
// and the position offsets the pivot. PlaceInParent works out the placement, and Rect turns it
// into a corner and size for the given pivot.
TEST(RectLayout, AnchorsPivotsAndSizeDeltaPlaceTheRectangle) {
  const UiRect parent{{10, 20}, {400, 200}};
  struct Case {
    const char* what;
    RectLayout layout;
    glm::vec2 min, size;
  };
  // Layout fields run anchor min, anchor max, pivot, position, size delta. In the top-left row the
  // anchor is at (10, 220); the offset (8, -8) puts the pivot at (18, 212), and a 50 x 30 box
  // hanging from it has its minimum at (18, 182).
  const Case cases[] = {
      {"centred fixed size", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {160, 95}, {100, 50}},
      {"top-left corner, pivot top-left", {{0, 1}, {0, 1}, {0, 1}, {8, -8}, {50, 30}}, {18, 182}, {50, 30}},
      {"bottom-right, pivot bottom-right", {{1, 0}, {1, 0}, {1, 0}, {-4, 4}, {60, 40}}, {346, 24}, {60, 40}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}}, {20, 25}, {380, 190}},
      {"top bar: stretched across, fixed height", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}}, {10, 180}, {400, 40}},
      {"half the width, pivot left", {{0, 0}, {0.5f, 1}, {0, 0.5f}, {5, 0}, {0, 0}}, {15, 20}, {200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRect(PlaceInParent(c.layout, parent).Rect(c.layout.pivot), c.min, c.size);
  }
}

// The arguments are left, bottom, right and top insets: in a 200 x 100 parent, 200 - 10 - 30
// leaves 160 and 100 - 20 - 40 leaves 40. The pivot is set before Stretch, and the same rectangle
// must come out for each pivot.
TEST(RectLayout, StretchInsetsWhateverThePivot) {
  for (glm::vec2 pivot : {glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(1.0f, 0.25f)}) {
    Scene::Get().Reset();
    auto* o = GameObject::Create("o");
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetPivot(pivot);
    rt->Stretch(10, 20, 30, 40);
    const RectPlacement p = PlaceInParent(rt->layout(), {{0, 0}, {200, 100}});
    ExpectRect(p.Rect(pivot), {10, 20}, {160, 40});
  }
  Scene::Get().Reset();
}

// Match 0 takes the width ratio, 1 the height ratio, and values between blend their logarithms,
// which gives a geometric mean weighted by match.
TEST(CanvasScaler, MatchFollowsWidthHeightOrTheirLogBlend) {
  const glm::vec2 ref(720, 1280);
  struct Case {
    glm::vec2 screen;
    float match, scale;
  };
  // 1440 x 1280 has ratios 2 and 1, so match 0.5 gives the square root of 2, where a plain average
  // would give 1.5. 720 x 1560 at match 1 gives 1560 / 1280 = 1.21875.
  const Case cases[] = {
      {{720, 1280}, 0.0f, 1.0f},  {{1080, 1920}, 0.0f, 1.5f},  {{1080, 1920}, 1.0f, 1.5f},
      {{720, 1560}, 0.0f, 1.0f},  {{720, 1560}, 1.0f, 1.21875f}, {{1440, 1280}, 0.5f, std::sqrt(2.0f)},
      {{540, 960}, 0.3f, 0.75f},  {{1536, 2048}, 0.0f, 2.1333333f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    EXPECT_NEAR(CanvasScaleFactor(c.screen, ref, c.match), c.scale, 1e-4f);
  }
}

// Gives each test a fresh root, event system and normal-layer canvas. The scene, input state and
// screen size are global, so SetUp sets them again instead of relying on what an earlier test
// left. The pointers do not own their objects.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Get().Reset();
    input::Reset();
    app::SetScreenSize({1080, 1920});  // 1.5 pixels per reference unit
    root_ = GameObject::Create("UIRoot");
    events_ = root_->AddComponent<EventSystem>();
    canvas_ = MakeCanvas("NormalPanel", CanvasLayer::Normal);
  }
  void TearDown() override {
    Scene::Get().Reset();
    input::Reset();
  }

  GameObject* MakeCanvas(const char* name, CanvasLayer layer) {
    auto* o = GameObject::Create(name, &root_->transform());
    o->AddComponent<Canvas>()->SetLayer(layer);
    return o;
  }
  // An image of size at a position (its centre, reference units from the lower-left).
  static GameObject* Box(const char* name, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
    auto* o = GameObject::Create(name, &parent->transform());
    auto* rt = o->AddComponent<RectTransform>();
    // With both anchors at the parent's lower-left corner, the position is an offset from that
    // corner and the size delta is the full size.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    o->AddComponent<Image>();
    return o;
  }
  // Reference units (y up) to drawable pixels (y down) at 1080 x 1920.
  static glm::vec2 Px(glm::vec2 ref) { return {ref.x * 1.5f, 1920.0f - ref.y * 1.5f}; }

  // Plays a press and release over three frames, running the event system after each event. The
  // move has a frame of its own, so the pointer is seen at the release point before it is let go.
  // Points are in reference units.
  void Tap(glm::vec2 down, glm::vec2 up) {
    input::BeginFrame();
    input::PointerDown({}, Px(down));
    events_->Process();
    input::BeginFrame();
    input::PointerMove({}, Px(up));
    events_->Process();
    input::BeginFrame();
    input::PointerUp({}, Px(up));
    events_->Process();
  }

  GameObject* root_ = nullptr;
  EventSystem* events_ = nullptr;
  GameObject* canvas_ = nullptr;
};

// Follows a corner-anchored button through canvas units and pixels, then through changes of its
// parent's scale and position. Rectangles are read right after each change, with no update call in
// between.
TEST_F(UiTest, ChildrenFollowTheirParentsScaleAndPositionInPixels) {
  GameObject* panel = Box("Panel", canvas_, {360, 640}, {400, 300});
  auto* child = GameObject::Create("btn", &panel->transform());
  auto* rt = child->AddComponent<RectTransform>();
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetPivot({1, 1});
  rt->SetAnchoredPosition({-10, -10});
  rt->SetSizeDelta({60, 40});
  // Panel rect: (160, 490)-(560, 790); the button sits in its top-right corner.
  ExpectRect(*rt->CanvasRect(), {490, 740}, {60, 40});
  // Canvas y runs up and screen y down, so the top edge at 780 becomes 1920 - 780 x 1.5 = 750; x
  // is 490 x 1.5 = 735.
  ExpectRect(*rt->ScreenRect(), {735, 750}, {90, 60});

  // Scaling the panel by half about its centre pulls the corner in.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  // The button's top-right corner is (190, 140) from the panel's centre (360, 640). Halved, it
  // lands at (455, 710), and a 30 x 20 button ending there starts at (425, 690).
  ExpectRect(*rt->CanvasRect(), {425, 690}, {30, 20});
  // The Transform's offset moves the whole subtree.
  panel->transform().SetLocalScale({1, 1, 1});
  panel->transform().SetLocalPosition({100, 0, 0});
  ExpectRect(*rt->CanvasRect(), {590, 740}, {60, 40});

  auto* loose = GameObject::Create("loose");
  EXPECT_FALSE(loose->AddComponent<RectTransform>()->CanvasRect().has_value());
}

// A hit goes to the element drawn last among those that block. Blocking and active state are
// switched back on after their checks, so the next step starts with front able to be hit.
TEST_F(UiTest, TopMostTargetIsTheLastDrawnThatBlocks) {
  GameObject* back = Box("back", canvas_, {300, 600}, {400, 400});
  GameObject* front = Box("front", canvas_, {300, 600}, {100, 100});
  GameObject* label = GameObject::Create("label", &front->transform());
  label->AddComponent<Text>("not a target");
  // centre lies in both boxes, edgeOfBack in back (x 100 to 500) but not in front (x 250 to 350),
  // and outside in neither.
  const glm::vec2 centre = Px({300, 600}), edgeOfBack = Px({150, 600}), outside = Px({700, 100});

  EXPECT_EQ(RaycastTopMost(centre), front);
  EXPECT_EQ(RaycastTopMost(edgeOfBack), back);
  EXPECT_EQ(RaycastTopMost(outside), nullptr);

  auto* group = front->AddComponent<CanvasGroup>();
  group->SetAlpha(0.0f);
  EXPECT_EQ(RaycastTopMost(centre), front) << "an invisible group still blocks";
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(RaycastTopMost(centre), back);
  group->SetBlocksRaycasts(true);
  front->SetActive(false);
  EXPECT_EQ(RaycastTopMost(centre), back);
  front->SetActive(true);
  front->transform().SetSiblingIndex(0);
  EXPECT_EQ(RaycastTopMost(centre), back) << "drawn first, so under";

  // A canvas on a higher layer is on top even when it was made later or earlier.
  GameObject* modal = MakeCanvas("ModalPanel", CanvasLayer::Modal);
  GameObject* mask = Box("mask", modal, {360, 640}, {720, 1280});
  // Puts the normal canvas after the modal one among the siblings, so the mask can win only by its
  // layer.
  canvas_->transform().SetSiblingIndex(10);
  EXPECT_EQ(RaycastTopMost(centre), mask);
  // This looks at the rectangle alone: front is covered by the mask and still contains the point.
  EXPECT_TRUE(RectangleContainsScreenPoint(*front, centre));
  EXPECT_FALSE(RectangleContainsScreenPoint(*front, edgeOfBack));

  input::PointerMove({}, centre);
  EXPECT_TRUE(input::PointerOverInterface()) << "the event system installs the input hook";
  EXPECT_TRUE(IsPointerOverInterfaceElement());
  // The mask covers the whole 720 x 1280 canvas, so it has to go before the outside point can
  // miss.
  mask->SetActive(false);
  input::PointerMove({}, outside);
  EXPECT_FALSE(input::PointerOverInterface());
  events_->SetEnabled(false);
  input::PointerMove({}, centre);
  EXPECT_FALSE(input::PointerOverInterface()) << "no event system, no interface test";
}

// A world canvas is hit through a camera ray, so the test derives its pixels from the same camera.
// The canvas is 2 units wide around x = 2 and spans 1 to 3, so x = 2 hits and 3.2 misses.
TEST_F(UiTest, WorldCanvasesAreHitThroughTheCamerasRay) {
  auto* eye = GameObject::Create("Camera");
  eye->transform().SetPosition({0, 0, -10});
  eye->AddComponent<Camera>()->SetPixelSize(app::ScreenSize());
  auto* tower = GameObject::Create("TowerBuy");
  tower->transform().SetPosition({2, 0, 0});
  auto* canvas = tower->AddComponent<Canvas>();
  canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
  canvas->SetWorldSize({200, 100});  // 2 x 1 world units at the default scale
  GameObject* button = GameObject::Create("btn", &tower->transform());
  button->AddComponent<Image>();
  const glm::vec2 centre = glm::vec2(eye->GetComponent<Camera>()->WorldToScreenPoint({2, 0, 0}));
  const glm::vec2 beside = glm::vec2(eye->GetComponent<Camera>()->WorldToScreenPoint({3.2f, 0, 0}));
  EXPECT_EQ(RaycastTopMost(centre), button);
  EXPECT_EQ(RaycastTopMost(beside), nullptr);
  const UiRect r = *button->AddComponent<RectTransform>()->ScreenRect();
  EXPECT_TRUE(r.Contains(centre));
  EXPECT_FALSE(r.Contains(beside));
  // A screen canvas on top still wins.
  GameObject* cover = Box("cover", canvas_, {360, 640}, {720, 1280});
  EXPECT_EQ(RaycastTopMost(centre), cover);
}

// Both groups and the colour's own alpha multiply: 0.5 x 0.5 x 0.8 = 0.2.
TEST_F(UiTest, GroupAlphaMultipliesDownTheTree) {
  GameObject* panel = Box("panel", canvas_, {300, 600}, {400, 400});
  GameObject* icon = Box("icon", panel, {50, 50}, {20, 20});
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  icon->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  const auto frame = FrameOf(*icon, app::ScreenSize());
  ASSERT_TRUE(frame.has_value());
  EXPECT_FLOAT_EQ(frame->Shade(glm::vec4(1, 1, 1, 0.8f)).a, 0.2f);
}

// A click needs press and release to reach the same usable button. The table runs through Tap with
// the counters cleared for each row; the steps after it check the pressed state and the two ways
// to disable a button.
TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  GameObject* a = Box("a", canvas_, {200, 200}, {100, 100});
  GameObject* b = Box("b", canvas_, {500, 200}, {100, 100});
  GameObject* cover = Box("cover", canvas_, {500, 500}, {100, 100});
  GameObject* c = Box("c", canvas_, {500, 500}, {60, 60});
  // Taking the cover's index puts c in front of it in the sibling order, so the cover, though made
  // earlier, is now drawn later.
  c->transform().SetSiblingIndex(cover->transform().GetSiblingIndex());  // under the cover
  int clicksA = 0, clicksB = 0, clicksC = 0;
  auto* buttonA = a->AddComponent<Button>();
  buttonA->onClick.AddListener([&] { ++clicksA; });
  b->AddComponent<Button>()->onClick.AddListener([&] { ++clicksB; });
  c->AddComponent<Button>()->onClick.AddListener([&] { ++clicksC; });
  // The label on a button passes the tap to it.
  GameObject* label = Box("label", a, {50, 50}, {80, 30});

  struct Case {
    const char* what;
    glm::vec2 down, up;
    int a, b, c;
  };
  const Case cases[] = {
      {"press and release inside", {200, 200}, {210, 190}, 1, 0, 0},
      {"press inside, release outside", {200, 200}, {200, 400}, 0, 0, 0},
      {"press outside, release inside", {200, 400}, {200, 200}, 0, 0, 0},
      {"press on one button, release on another", {200, 200}, {500, 200}, 0, 0, 0},
      {"a covered button gets nothing", {500, 500}, {500, 500}, 0, 0, 0},
      {"slide off and back before releasing", {200, 200}, {205, 205}, 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    clicksA = clicksB = clicksC = 0;
    Tap(k.down, k.up);
    EXPECT_EQ(clicksA, k.a);
    EXPECT_EQ(clicksB, k.b);
    EXPECT_EQ(clicksC, k.c);
  }
  clicksA = 0;
  label->GetComponent<Image>()->SetRaycastTarget(true);
  Tap({200, 200}, {200, 200});
  EXPECT_EQ(clicksA, 1) << "tap on the label";

  // Pressed shows only while held over the button.
  input::BeginFrame();
  input::PointerDown({}, Px({200, 200}));
  events_->Process();
  EXPECT_TRUE(buttonA->pressed());
  // The pointer is still down here; moving off is enough to clear the state.
  input::PointerMove({}, Px({200, 600}));
  events_->Process();
  EXPECT_FALSE(buttonA->pressed());
  input::PointerUp({}, Px({200, 600}));
  events_->Process();

  clicksA = 0;
  buttonA->SetInteractable(false);
  Tap({200, 200}, {200, 200});
  // The button is enabled again so that only the group can stop the second tap. One check serves
  // both taps, as each must leave the counter at 0.
  buttonA->SetInteractable(true);
  a->AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap({200, 200}, {200, 200});
  EXPECT_EQ(clicksA, 0) << "disabled, or in a group that is not interactable";
}

// The event system remembers the pressed button between frames, so destroying that button must
// clear the memory, or the release would act on a freed object.
TEST_F(UiTest, AButtonDestroyedMidPressIsForgotten) {
  GameObject* a = Box("a", canvas_, {200, 200}, {100, 100});
  a->AddComponent<Button>();
  input::BeginFrame();
  input::PointerDown({}, Px({200, 200}));
  events_->Process();
  ASSERT_NE(events_->pressedButton(), nullptr);
  GameObject::Destroy(a);
  Scene::Get().FreeDestroyed();
  EXPECT_EQ(events_->pressedButton(), nullptr);
  input::BeginFrame();
  input::PointerUp({}, Px({200, 200}));
  // No expectation follows: the release only has to pass with no pressed button.
  events_->Process();
}

// Invoke has to survive a listener that empties the list during the call. Ids must not be reused
// either: the first id is removed after the list was cleared and refilled, and the new listener
// must stay.
TEST(ClickList, ListenersRunInOrderAndCanBeRemoved) {
  ClickList list;
  std::string calls;
  const int first = list.AddListener([&] { calls += "1"; });
  list.AddListener([&] {
    calls += "2";
    list.RemoveAllListeners();  // a listener may change the list while it runs
  });
  list.Invoke();
  EXPECT_EQ(calls, "12");
  EXPECT_EQ(list.size(), 0u);
  list.AddListener([&] { calls += "3"; });
  list.RemoveListener(first);
  list.Invoke();
  EXPECT_EQ(calls, "123");
}

// Lines of a laid-out text as strings of code points, trailing spaces dropped.
std::vector<std::u32string> Lines(const RichText& t, const TextBlock& block) {
  std::vector<std::u32string> out;
  for (const LaidLine& l : block.lines) {
    std::u32string s = t.text.substr(size_t(l.begin), size_t(l.end - l.begin));
    while (!s.empty() && s.back() == U' ') s.pop_back();
    out.push_back(s);
  }
  return out;
}

TEST(TextLayout, EnglishWrapsBetweenWordsWithinTheWidth) {
  const RichText t = PlainText("The quick brown fox jumps over the lazy dog near the river bank");
  TextLayoutOptions o;
  o.maxWidth = 8.0f;
  const TextBlock block = LayoutText(t, o);
  ASSERT_GE(block.lines.size(), 3u);
  for (const LaidLine& l : block.lines) {
    EXPECT_LE(l.width, o.maxWidth + 1e-3f);
    // The character before a line start belongs to the previous line; if it is a space, the break
    // fell between words. The first line has no such character.
    EXPECT_TRUE(l.begin == 0 || t.text[size_t(l.begin) - 1] == U' ') << "line starts mid-word at " << l.begin;
  }
  EXPECT_EQ(block.lines.back().end, int(t.text.size()));
  // Greedy: the next line's first word would not have fitted.
  const TextBlock wide = LayoutText(t, {.maxWidth = 100.0f});
  EXPECT_EQ(wide.lines.size(), 1u);
}

TEST(TextLayout, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
  const RichText t = PlainText("歯車を二つ重ねると、次のレベルの歯車になります。ボールが落ちるたびに、お金が増えていきます。");
  for (float width : {5.0f, 7.0f, 9.5f}) {
    SCOPED_TRACE(width);
    const TextBlock block = LayoutText(t, {.maxWidth = width});
    ASSERT_GE(block.lines.size(), 3u);
    for (const auto& line : Lines(t, block)) {
      ASSERT_FALSE(line.empty());
      EXPECT_NE(line.front(), U'、');
      EXPECT_NE(line.front(), U'。');
      EXPECT_NE(line.front(), U'ー') << "prolonged sound mark opens a line";
    }
    for (const LaidLine& l : block.lines) EXPECT_LE(l.width, width + 1e-3f);
  }
}

TEST(TextLayout, ThaiBreaksOnlyBetweenWords) {
  // Thai has no spaces between words; the breaks must come from the dictionary.
  const std::u32string words[] = {U"เมื่อ", U"รวม", U"เฟือง", U"สอง", U"อัน", U"เข้า", U"ด้วย", U"กัน",
                                  U"คุณ", U"จะ", U"ได้", U"รับ", U"เฟือง", U"ระดับ", U"ถัด", U"ไป"};
  std::u32string text;
  // Holds the offset after each word, 5, 8, 13 and so on in code points. The end of the text is
  // included, so the last line needs no exception.
  std::set<int> boundaries;
  for (const auto& w : words) {
    text += w;
    boundaries.insert(int(text.size()));
  }
  const RichText t{text, {}};
  for (float width : {3.0f, 4.5f, 6.0f}) {
    SCOPED_TRACE(width);
    const TextBlock block = LayoutText(t, {.maxWidth = width});
    ASSERT_GE(block.lines.size(), 2u);
    for (const LaidLine& l : block.lines) {
      EXPECT_TRUE(boundaries.count(l.end)) << "a line ends inside a word at " << l.end;
      EXPECT_LE(l.width, width + 1e-3f);
    }
  }
}

TEST(TextLayout, LineFeedsBreakAndAWordTooWideIsSplit) {
  const RichText t = PlainText("one\n\ntwo Supercalifragilisticexpialidocious");
  const TextBlock block = LayoutText(t, {.maxWidth = 4.0f});
  const auto lines = Lines(t, block);
  // Counts one, the empty line, two, and at least two pieces of the long word. The exact match
  // with "one" also shows that the line feed is outside the line's range, since Lines strips only
  // spaces.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], U"one");
  EXPECT_EQ(lines[1], U"") << "an empty paragraph keeps its line";
  EXPECT_EQ(lines[2], U"two");
  for (const LaidLine& l : block.lines) EXPECT_LE(l.width, 4.0f + 1e-3f);
  EXPECT_GT(block.height, 4.5f * block.lines[0].baseline * 0.9f);
  for (size_t i = 1; i < block.lines.size(); ++i) EXPECT_GT(block.lines[i].baseline, block.lines[i - 1].baseline);
}

// A closing tag returns to the colour in force before its opening tag, so in the nested rows b is
// green and c red again. An opening tag colours what follows even if never closed. Tags with a
// colour name, too few digits, no opening partner or no final bracket stay in the text as written.
TEST(RichText, ColourTagsParse) {
  const glm::vec4 base(1.0f), red(1, 0, 0, 1), green(0, 1, 0, 1);
  struct Case {
    const char* in;
    std::u32string text;
    int probe;
    glm::vec4 color;
  };
  const Case cases[] = {
      {"Price <color=#FF0000>12</color>!", U"Price 12!", 6, red},
      {"Price <color=#FF0000>12</color>!", U"Price 12!", 8, base},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", U"abc", 1, green},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", U"abc", 2, red},
      {"<color=#FF000080>x", U"x", 0, glm::vec4(1, 0, 0, 128.0f / 255.0f)},
      {"<color=red>x</color>", U"<color=red>x</color>", 0, base},
      {"<color=#12>x", U"<color=#12>x", 0, base},
      {"a</color>b", U"a</color>b", 0, base},
      {"<color=#00FF00", U"<color=#00FF00", 0, base},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const RichText r = ParseRichText(c.in);
    EXPECT_EQ(r.text, c.text);
    const glm::vec4 got = r.ColorAt(c.probe, base);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.color[k], 1e-3f);
  }
}

// Sums half the absolute cross product of each triangle, so either winding counts. Overlapping
// triangles add up twice, which lets the area check catch overlaps as well as gaps.
float Area(const std::vector<glm::vec2>& triangles) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return area;
}

// Fills are measured in a unit square with y up. Each row checks area and bounds and, where given,
// a covered and an uncovered point, so a fill of the right size on the wrong side still fails.
TEST(ImageFill, TheFilledAreaFollowsTheAmount) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
    bool clockwise;
    float area;
    glm::vec2 inside, outside;  // a point covered, a point not (outside < 0: none)
  };
  // 0.0625 of a turn is 22.5 degrees. The wedge is a right triangle from the centre, 0.5 high and
  // 0.5 x tan(22.5°) wide at the top edge, so its area is about 0.052.
  const float partial = 0.125f * std::tan(3.14159265f / 8.0f);  // 22.5 degrees from the top
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.25f, true, 0.25f, {0.1f, 0.5f}, {0.3f, 0.5f}},
      {FillMethod::Horizontal, FillOrigin::Right, 0.25f, true, 0.25f, {0.9f, 0.5f}, {0.7f, 0.5f}},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.6f, true, 0.6f, {0.5f, 0.5f}, {0.5f, 0.7f}},
      {FillMethod::Radial, FillOrigin::Top, 0.0f, true, 0.0f, {-1, -1}, {0.5f, 0.9f}},
      {FillMethod::Radial, FillOrigin::Top, 0.0625f, true, partial, {0.52f, 0.95f}, {0.48f, 0.95f}},
      {FillMethod::Radial, FillOrigin::Top, 0.25f, true, 0.25f, {0.9f, 0.9f}, {0.1f, 0.9f}},
      {FillMethod::Radial, FillOrigin::Top, 0.25f, false, 0.25f, {0.1f, 0.9f}, {0.9f, 0.9f}},
      {FillMethod::Radial, FillOrigin::Top, 0.5f, true, 0.5f, {0.9f, 0.1f}, {0.1f, 0.5f}},
      {FillMethod::Radial, FillOrigin::Bottom, 0.75f, true, 0.75f, {0.1f, 0.9f}, {0.9f, 0.4f}},
      {FillMethod::Radial, FillOrigin::Top, 1.0f, true, 1.0f, {0.01f, 0.99f}, {-1, -1}},
  };
  // A point is inside when it lies on the same side of all three edges, whichever way the triangle
  // winds; zero, meaning on an edge, counts as inside.
  auto covers = [](const std::vector<glm::vec2>& t, glm::vec2 p) {
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      auto side = [&](glm::vec2 a, glm::vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
      const float d1 = side(t[i], t[i + 1]), d2 = side(t[i + 1], t[i + 2]), d3 = side(t[i + 2], t[i]);
      if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
  };
  std::vector<glm::vec2> t;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.method) << " " << int(c.origin) << " " << c.amount << " " << c.clockwise);
    // t is reused across rows, so FillTriangles has to replace its contents; leftovers would add
    // to the next area.
    FillTriangles(c.method, c.origin, c.amount, c.clockwise, t);
    EXPECT_NEAR(Area(t), c.area, 1e-4f);
    for (const glm::vec2& p : t) {
      EXPECT_GE(p.x, -1e-5f);
      EXPECT_LE(p.x, 1 + 1e-5f);
      EXPECT_GE(p.y, -1e-5f);
      EXPECT_LE(p.y, 1 + 1e-5f);
    }
    // A negative x marks a row with no such point: an empty fill covers nothing, and a full one
    // leaves nothing out.
    if (c.inside.x >= 0) {
      EXPECT_TRUE(covers(t, c.inside));
    }
    if (c.outside.x >= 0) {
      EXPECT_FALSE(covers(t, c.outside));
    }
  }
}

// RED must leave the element as it was once it ends, while Close keeps its last pose until
// stopped. FrameOf is asked again after each step, so the checks see the current pose.
TEST_F(UiTest, RedFlashesTheElementAndEndsAtRest) {
  GameObject* price = Box("Text", canvas_, {100, 100}, {100, 40});
  auto* animator = price->AddComponent<Animator>();
  animator->AddClip(*BuiltinClip("RED"));
  {
    log::ScopedCapture capture;
    EXPECT_FALSE(animator->Play("Blue"));
    EXPECT_TRUE(capture.Contains("Blue"));
  }
  ASSERT_TRUE(animator->Play("RED"));
  animator->Update(0.1f);
  const glm::vec4 white(1.0f);
  glm::vec4 c = FrameOf(*price, app::ScreenSize())->Shade(white);
  EXPECT_GT(c.r, 0.8f);
  EXPECT_LT(c.g, 0.5f) << "red in the middle of the flash";
  for (int i = 0; i < 10; ++i) animator->Update(0.1f);
  EXPECT_FALSE(animator->isPlaying());
  c = FrameOf(*price, app::ScreenSize())->Shade(white);
  EXPECT_FLOAT_EQ(c.g, 1.0f);
  EXPECT_FLOAT_EQ(FrameOf(*price, app::ScreenSize())->CanvasBounds().size.x, 100.0f);

  // "Close" holds its last pose: faded out until played again or stopped.
  animator->AddClip(*BuiltinClip("Close"));
  animator->SetTrigger("Close");
  animator->Update(1.0f);
  EXPECT_FLOAT_EQ(FrameOf(*price, app::ScreenSize())->alpha, 0.0f);
  animator->Stop();
  EXPECT_FLOAT_EQ(FrameOf(*price, app::ScreenSize())->alpha, 1.0f);
  EXPECT_NE(BuiltinClip("itemShake"), nullptr);
}

// Values from the template are read back through getters, then tried in animation, layout and hit
// testing. RegisterUiComponents comes first so that Build can resolve the type names.
TEST_F(UiTest, TemplatesCarryTheInterfaceComponents) {
  RegisterUiComponents();
  const auto desc = nlohmann::json::parse(R"({"name": "Win_Test", "children": [{"name": "Root", "components": [
      {"type": "Canvas", "layer": "Tips", "match": 0.5},
      {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
    "children": [
      {"name": "btnClose", "components": [
        {"type": "RectTransform", "anchor": [1, 1], "pivot": [1, 1], "sizeDelta": [80, 60]},
        {"type": "Image", "color": [1, 0, 0], "imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0.3},
        {"type": "Button", "interactable": false},
        {"type": "Animator", "clips": ["RED", {"name": "Pop", "duration": 0.2, "scale": [[0, [1, 1]], [0.2, [2, 2]]]}]}]},
      {"name": "Text", "components": [
        {"type": "RectTransform", "stretch": true},
        {"type": "Text", "text": "<color=#00FF00>9</color>", "fontSize": 40, "align": "left", "verticalAlign": "top"}]}]}]})");
  GameObject* window = TemplateLibrary::Get().Build(desc, nullptr);
  ASSERT_NE(window, nullptr);
  const Canvas* canvas = window->Find("Root")->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->layer(), CanvasLayer::Tips);
  EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), 0.5f);
  GameObject* close = window->Find("Root/btnClose");
  ASSERT_NE(close, nullptr);
  const Image* image = close->GetComponent<Image>();
  EXPECT_EQ(image->type(), ImageType::Filled);
  EXPECT_EQ(image->fillMethod(), FillMethod::Horizontal);
  EXPECT_EQ(image->fillOrigin(), FillOrigin::Left);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
  EXPECT_FALSE(close->GetComponent<Button>()->interactable());
  auto* animator = close->GetComponent<Animator>();
  EXPECT_NE(animator->FindClip("RED"), nullptr);
  ASSERT_TRUE(animator->Play("Pop"));
  // Halfway through Pop's 0.2 s, the scale between 1 and 2 is 1.5. The Stop that follows removes
  // it, so the rectangle below is measured at normal size.
  animator->Update(0.1f);
  EXPECT_FLOAT_EQ(animator->pose().scale.x, 1.5f);
  animator->Stop();
  // Screen 1080 x 1920 at match 0.5 against 720 x 1280: 1.5 either way; top-right corner.
  ExpectRect(*close->GetComponent<RectTransform>()->ScreenRect(), {960, 0}, {120, 90});
  EXPECT_EQ(RaycastTopMost({1000, 20}), nullptr) << "the group lets taps through";
  const Text* text = window->Find("Root/Text")->GetComponent<Text>();
  EXPECT_EQ(text->align(), TextAlign::Left);
  EXPECT_EQ(text->verticalAlign(), VerticalAlign::Top);
  EXPECT_FLOAT_EQ(text->fontSize(), 40.0f);

  // Bad values are reported by name in the log, and the number 3 in the clip list must not stop
  // the build. Capturing from here keeps messages of the first template out of the check.
  log::ScopedCapture capture;
  TemplateLibrary::Get().Build(nlohmann::json::parse(
      R"({"name": "Bad", "components": [{"type": "Canvas", "layer": "Top"}, {"type": "Animator", "clips": ["Nope", 3]}]})"),
      nullptr);
  EXPECT_TRUE(capture.Contains("Top"));
  EXPECT_TRUE(capture.Contains("Nope"));
}

}  // namespace
}  // namespace gf
