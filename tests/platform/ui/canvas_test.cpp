// The canvas scaler's rule: reference size to screen by width, height or their blend.
#include "UiTest.h"

#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gf {
namespace {

TEST(CanvasScaler, MatchFollowsWidthHeightOrTheirLogBlend) {
  const glm::vec2 ref(720, 1280);
  struct Case {
    glm::vec2 screen;
    float match, scale;
  };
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

}  // namespace
}  // namespace gf
