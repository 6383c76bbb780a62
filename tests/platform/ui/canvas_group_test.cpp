// Group alpha down the tree.
#include "UiTest.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFrame.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

TEST_F(UiTest, GroupAlphaMultipliesDownTheTree) {
  GameObject* panel = Box("panel", canvas_, {300, 600}, {400, 400});
  GameObject* icon = Box("icon", panel, {50, 50}, {20, 20});
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  icon->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  const auto frame = FrameOf(*icon, app::ScreenSize());
  ASSERT_TRUE(frame.has_value());
  // The colour's own alpha is multiplied by the group on the icon and the group on its parent: 0.8
  // * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(frame->Shade(glm::vec4(1, 1, 1, 0.8f)).a, 0.2f);
}

}  // namespace
}  // namespace gf
