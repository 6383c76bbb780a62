// The interface's clip animations.
#include "UiTest.h"

#include "platform/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFrame.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

TEST_F(UiTest, RedFlashesTheElementAndEndsAtRest) {
  GameObject* price = Box("Text", canvas_, {100, 100}, {100, 40});
  auto* animator = price->AddComponent<Animator>();
  animator->AddClip(*BuiltinClip("RED"));
  {
    // An unknown clip name makes Play return false and log the name; the capture is scoped to that
    // one call.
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
  // Ten more updates bring the clip to 1.1 s, past its end. The frame is then computed afresh and
  // must show no leftover tint or change of width.
  for (int i = 0; i < 10; ++i) animator->Update(0.1f);
  EXPECT_FALSE(animator->isPlaying());
  c = FrameOf(*price, app::ScreenSize())->Shade(white);
  EXPECT_FLOAT_EQ(c.g, 1.0f);
  EXPECT_FLOAT_EQ(FrameOf(*price, app::ScreenSize())->CanvasBounds().size.x, 100.0f);

  // "Close" holds its last pose: faded out until played again or stopped.
  animator->AddClip(*BuiltinClip("Close"));
  animator->SetTrigger("Close");
  animator->Update(1.0f);
  // A clip that holds its pose still affects the frame after it has run out, so alpha stays at 0
  // until Stop removes the pose and brings it back to 1.
  EXPECT_FLOAT_EQ(FrameOf(*price, app::ScreenSize())->alpha, 0.0f);
  animator->Stop();
  EXPECT_FLOAT_EQ(FrameOf(*price, app::ScreenSize())->alpha, 1.0f);
  EXPECT_NE(BuiltinClip("itemShake"), nullptr);
}

}  // namespace
}  // namespace gf
