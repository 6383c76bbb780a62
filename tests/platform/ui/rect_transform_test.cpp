// Rectangles from anchors, pivots and size deltas, in the parent, the canvas and on screen.
#include "UiTest.h"

#include "platform/ui/UiFrame.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

TEST(RectLayout, AnchorsPivotsAndSizeDeltaPlaceTheRectangle) {
  const UiRect parent{{10, 20}, {400, 200}};
  struct Case {
    const char* what;
    RectLayout layout;
    glm::vec2 min, size;
  };
  // A layout lists the lower and upper anchor, the pivot, the position and the size delta. The
  // size is the anchors' span plus the delta, so 400 - 20 = 380 when stretched. For the top-left
  // case the anchor is at (10, 220), the offset moves the pivot to (18, 212), and a height of 30
  // below it gives a minimum y of 182.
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

TEST(RectLayout, StretchInsetsWhateverThePivot) {
  for (glm::vec2 pivot : {glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(1.0f, 0.25f)}) {
    // This test has no fixture to clear the scene, so it resets before each pivot and once more at
    // the end.
    Scene::Get().Reset();
    auto* o = GameObject::Create("o");
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetPivot(pivot);
    // The margins are left, bottom, right and top: 200 - 10 - 30 = 160 wide and 100 - 20 - 40 = 40
    // high, starting at (10, 20).
    rt->Stretch(10, 20, 30, 40);
    const RectPlacement p = PlaceInParent(rt->layout(), {{0, 0}, {200, 100}});
    ExpectRect(p.Rect(pivot), {10, 20}, {160, 40});
  }
  Scene::Get().Reset();
}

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
  // Pixels run downwards, so the minimum y comes from the button's top edge at 780: 1920 - 780 *
  // 1.5 = 750.
  ExpectRect(*rt->ScreenRect(), {735, 750}, {90, 60});

  // Scaling the panel by half about its centre pulls the corner in.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  // Distances from the panel's centre (360, 640) halve: 490 becomes 360 + 65 = 425 and 740 becomes
  // 640 + 50 = 690.
  ExpectRect(*rt->CanvasRect(), {425, 690}, {30, 20});
  // The Transform's offset moves the whole subtree.
  panel->transform().SetLocalScale({1, 1, 1});
  panel->transform().SetLocalPosition({100, 0, 0});
  ExpectRect(*rt->CanvasRect(), {590, 740}, {60, 40});

  // With no canvas above it the element has no canvas rectangle, and the result is empty instead
  // of a zero rectangle.
  auto* loose = GameObject::Create("loose");
  EXPECT_FALSE(loose->AddComponent<RectTransform>()->CanvasRect().has_value());
}

}  // namespace
}  // namespace gf
