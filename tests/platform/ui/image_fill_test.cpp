// An image's fill geometry against the fill amount.
#include "UiTest.h"

#include "platform/ui/ImageFill.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

// Sums half the absolute cross product of each three points, so winding does not matter and an
// empty list gives 0. Overlapping triangles count twice, which makes an overlap show up as too
// large an area.
float Area(const std::vector<glm::vec2>& triangles) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return area;
}

TEST(ImageFill, TheFilledAreaFollowsTheAmount) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
    bool clockwise;
    float area;
    glm::vec2 inside, outside;  // a point covered, a point not (outside < 0: none)
  };
  // An amount of 0.0625 is 22.5 of 360 degrees. The wedge is a triangle from the centre to the top
  // edge, 0.5 high and 0.5 * tan(22.5°) wide, so its area is about 0.052 and not 0.0625.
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
  // A point is inside when it lies on the same side of all three edges. Either sign is accepted,
  // so both windings work, and a point on an edge counts as covered.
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
    // The vector is reused for each case, so FillTriangles has to replace its contents; leftovers
    // from the last case would add to the area.
    FillTriangles(c.method, c.origin, c.amount, c.clockwise, t);
    EXPECT_NEAR(Area(t), c.area, 1e-4f);
    for (const glm::vec2& p : t) {
      EXPECT_GE(p.x, -1e-5f);
      EXPECT_LE(p.x, 1 + 1e-5f);
      EXPECT_GE(p.y, -1e-5f);
      EXPECT_LE(p.y, 1 + 1e-5f);
    }
    // A negative x marks a case without such a point: nothing is covered at amount 0 and nothing
    // is left out at 1.
    if (c.inside.x >= 0) {
      EXPECT_TRUE(covers(t, c.inside));
    }
    if (c.outside.x >= 0) {
      EXPECT_FALSE(covers(t, c.outside));
    }
  }
}

}  // namespace
}  // namespace gf
