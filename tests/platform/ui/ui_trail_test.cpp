// The fading streak: which points it keeps as its element moves, how they fade, and that it
// draws where the points were, whatever the element's own frame.
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiTrail.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace gf {
namespace {

TEST(UiTrail, KeepsTheRecentPointsOfTheMotionAndForgetsExpiredOnes) {
  UiTrail trail;
  trail.lifeTime = 0.5f;
  trail.minDistance = 4.0f;
  trail.Advance(0.1f, {0.0f, 0.0f});
  trail.Advance(0.1f, {2.0f, 0.0f});  // too close to the newest to count
  ASSERT_EQ(trail.count(), 1u);
  for (int i = 1; i <= 4; ++i) trail.Advance(0.1f, {10.0f * float(i), 0.0f});
  ASSERT_EQ(trail.count(), 5u);
  EXPECT_EQ(trail.point(0), glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(trail.point(4), glm::vec2(40.0f, 0.0f));
  EXPECT_FLOAT_EQ(trail.age(0), 0.5f);
  EXPECT_FLOAT_EQ(trail.age(4), 0.0f);

  trail.Advance(0.15f, {50.0f, 0.0f});  // the first point is now older than the trail's life
  ASSERT_EQ(trail.count(), 5u);
  EXPECT_EQ(trail.point(0), glm::vec2(10.0f, 0.0f));

  trail.Clear();
  EXPECT_EQ(trail.count(), 0u);
  trail.Advance(0.1f, {7.0f, 7.0f});
  ASSERT_EQ(trail.count(), 1u);
  EXPECT_EQ(trail.point(0), glm::vec2(7.0f, 7.0f));
}

TEST(UiTrail, AFullRingDropsItsOldestPoint) {
  UiTrail trail;
  trail.lifeTime = 1000.0f;
  for (std::size_t i = 0; i < UiTrail::Capacity + 3; ++i) trail.Advance(0.01f, {10.0f * float(i), 0.0f});
  ASSERT_EQ(trail.count(), UiTrail::Capacity);
  EXPECT_EQ(trail.point(0), glm::vec2(30.0f, 0.0f));
  EXPECT_EQ(trail.point(UiTrail::Capacity - 1), glm::vec2(10.0f * float(UiTrail::Capacity + 2), 0.0f));
}

TEST(UiTrail, OlderPointsAreFainterAndThinner) {
  UiTrail trail;
  trail.lifeTime = 0.4f;
  EXPECT_FLOAT_EQ(trail.AlphaAt(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(trail.WidthAt(0.0f), trail.startWidth);
  EXPECT_FLOAT_EQ(trail.AlphaAt(0.4f), 0.0f);
  EXPECT_FLOAT_EQ(trail.WidthAt(0.4f), trail.endWidth);
  EXPECT_GT(trail.AlphaAt(0.1f), trail.AlphaAt(0.3f));
  EXPECT_GT(trail.WidthAt(0.1f), trail.WidthAt(0.3f));
}

// Dots along the path in canvas space, oldest first and fainter; the element's frame (here
// moved and scaled) does not move them.
TEST(UiTrail, DrawsFadingDotsAlongItsPointsInCanvasSpace) {
  UiTrail trail;
  trail.lifeTime = 1.0f;
  trail.Advance(0.3f, {100.0f, 100.0f});
  trail.Advance(0.3f, {200.0f, 100.0f});
  trail.Advance(0.3f, {300.0f, 100.0f});
  UiFrame frame;
  frame.toCanvas = glm::scale(glm::translate(glm::mat4(1.0f), {500.0f, 500.0f, 0.0f}), {2.0f, 2.0f, 1.0f});
  UiMesh mesh;
  trail.Build(frame, mesh);
  const auto& v = mesh.vertices();
  ASSERT_GE(v.size(), 6u * 4u) << "more dots than points, so the streak is unbroken";
  float minX = 1e9f, maxX = -1e9f;
  for (const UiVertex& vertex : v) {
    minX = std::min(minX, vertex.position.x);
    maxX = std::max(maxX, vertex.position.x);
    EXPECT_NEAR(vertex.position.y, 100.0f, trail.startWidth);
  }
  EXPECT_LT(minX, 100.0f);
  EXPECT_GT(maxX, 300.0f);
  EXPECT_LT(maxX, 300.0f + trail.startWidth);
  EXPECT_LT(v.front().color.a, v.back().color.a);
  EXPECT_FLOAT_EQ(v.back().color.a, 1.0f);

  trail.Clear();
  UiMesh empty;
  trail.Build(frame, empty);
  EXPECT_TRUE(empty.vertices().empty());
}

}  // namespace
}  // namespace gf
