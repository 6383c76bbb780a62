// Hit tests: which element a pointer is over, on screen-space and world-space canvases.
#include "UiTest.h"

#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

TEST_F(UiTest, TopMostTargetIsTheLastDrawnThatBlocks) {
  GameObject* back = Box("back", canvas_, {300, 600}, {400, 400});
  GameObject* front = Box("front", canvas_, {300, 600}, {100, 100});
  GameObject* label = GameObject::Create("label", &front->transform());
  // The label is drawn after front and lies over it, so if text blocked by default the first check
  // would find the label.
  label->AddComponent<Text>("not a target");
  // Across, back spans 100 to 500 and front 250 to 350, so x = 300 is on both, 150 on back alone
  // and 700 on neither.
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
  // At 1.5 pixels per unit the 1080 x 1920 screen is 720 x 1280 units, so the mask covers all of
  // it.
  GameObject* mask = Box("mask", modal, {360, 640}, {720, 1280});
  // Moves the normal canvas behind the modal one in sibling order, where order alone would put it
  // on top; the layer has to outweigh that.
  canvas_->transform().SetSiblingIndex(10);
  EXPECT_EQ(RaycastTopMost(centre), mask);
  // This asks about the rectangle only: front is under both back and the mask here, and the point
  // still counts as inside.
  EXPECT_TRUE(RectangleContainsScreenPoint(*front, centre));
  EXPECT_FALSE(RectangleContainsScreenPoint(*front, edgeOfBack));

  input::PointerMove({}, centre);
  EXPECT_TRUE(input::PointerOverInterface()) << "the event system installs the input hook";
  EXPECT_TRUE(IsPointerOverInterfaceElement());
  mask->SetActive(false);
  input::PointerMove({}, outside);
  EXPECT_FALSE(input::PointerOverInterface());
  // The point is still over back, so the false below comes from the disabled event system and not
  // from an empty spot.
  events_->SetEnabled(false);
  input::PointerMove({}, centre);
  EXPECT_FALSE(input::PointerOverInterface()) << "no event system, no interface test";
}

TEST_F(UiTest, WorldCanvasesAreHitThroughTheCamerasRay) {
  auto* eye = GameObject::Create("Camera");
  eye->transform().SetPosition({0, 0, -10});
  // The camera gets the screen's own pixel size, so the points it projects are in the pixels that
  // the hit test takes.
  eye->AddComponent<Camera>()->SetPixelSize(app::ScreenSize());
  auto* tower = GameObject::Create("TowerBuy");
  tower->transform().SetPosition({2, 0, 0});
  auto* canvas = tower->AddComponent<Canvas>();
  canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
  canvas->SetWorldSize({200, 100});  // 2 x 1 world units at the default scale
  GameObject* button = GameObject::Create("btn", &tower->transform());
  button->AddComponent<Image>();
  const glm::vec2 centre = glm::vec2(eye->GetComponent<Camera>()->WorldToScreenPoint({2, 0, 0}));
  // The canvas is 2 units wide around x = 2, so it ends at x = 3 and this point is 0.2 past its
  // right edge.
  const glm::vec2 beside = glm::vec2(eye->GetComponent<Camera>()->WorldToScreenPoint({3.2f, 0, 0}));
  EXPECT_EQ(RaycastTopMost(centre), button);
  EXPECT_EQ(RaycastTopMost(beside), nullptr);
  // The world rectangle projected to the screen must agree with the ray hits on the same two
  // points.
  const UiRect r = *button->AddComponent<RectTransform>()->ScreenRect();
  EXPECT_TRUE(r.Contains(centre));
  EXPECT_FALSE(r.Contains(beside));
  // A screen canvas on top still wins.
  GameObject* cover = Box("cover", canvas_, {360, 640}, {720, 1280});
  EXPECT_EQ(RaycastTopMost(centre), cover);
}

}  // namespace
}  // namespace gf
