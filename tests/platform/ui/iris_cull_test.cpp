// The iris of a screen transition covers what lies outside its circle and nothing inside it,
// stays round on a tall screen, and covers the whole rectangle when closed.
#include "platform/render/Material.h"
#include "platform/ui/IrisCull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool Covered(const std::vector<glm::vec2>& tris, glm::vec2 p) {
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    if (Cross(tris[i], tris[i + 1], tris[i + 2]) == 0.0f) continue;
    const float d1 = Cross(tris[i], tris[i + 1], p), d2 = Cross(tris[i + 1], tris[i + 2], p),
                d3 = Cross(tris[i + 2], tris[i], p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

float Area(const std::vector<glm::vec2>& tris) {
  float sum = 0.0f;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) sum += std::fabs(Cross(tris[i], tris[i + 1], tris[i + 2])) / 2;
  return sum;
}

struct IrisCase {
  glm::vec2 size, center;
  float process;
  glm::vec2 point;  // in the unit square
  bool covered;
};

class IrisCoverTest : public ::testing::TestWithParam<IrisCase> {};

TEST_P(IrisCoverTest, CoversOutsideTheCircleOnly) {
  const IrisCase c = GetParam();
  std::vector<glm::vec2> tris;
  gf::IrisTriangles(c.size, c.center, c.process, tris);
  EXPECT_EQ(Covered(tris, c.point), c.covered);
}

// A 100 × 200 screen: the farthest corner from the middle is 111.8 away, so at 0.5 the hole's
// radius is 55.9 canvas units: 0.559 of the width across, 0.28 of the height up.
INSTANTIATE_TEST_SUITE_P(Points, IrisCoverTest, ::testing::Values(
    IrisCase{{100, 200}, {0.5f, 0.5f}, 1.0f, {0.01f, 0.01f}, false},  // open: the corner is clear
    IrisCase{{100, 200}, {0.5f, 0.5f}, 0.0f, {0.5f, 0.5f}, true},     // closed: even the centre
    IrisCase{{100, 200}, {0.5f, 0.5f}, 0.5f, {0.5f, 0.5f}, false},
    IrisCase{{100, 200}, {0.5f, 0.5f}, 0.5f, {0.5f, 0.75f}, false},   // 50 up: inside 55.9
    IrisCase{{100, 200}, {0.5f, 0.5f}, 0.5f, {0.5f, 0.80f}, true},    // 60 up: outside
    IrisCase{{100, 200}, {0.5f, 0.5f}, 0.5f, {0.02f, 0.02f}, true},
    IrisCase{{100, 100}, {0.0f, 0.0f}, 0.5f, {0.45f, 0.45f}, false},  // a corner centre: radius 70.7
    IrisCase{{100, 100}, {0.0f, 0.0f}, 0.5f, {0.9f, 0.9f}, true}));

TEST(IrisCullTest, ClosedCoversTheWholeRectangleAndOpenNothing) {
  std::vector<glm::vec2> tris;
  gf::IrisTriangles({120, 260}, {0.3f, 0.7f}, 0.0f, tris);
  EXPECT_NEAR(Area(tris), 1.0f, 1e-4f);
  gf::IrisTriangles({120, 260}, {0.3f, 0.7f}, 1.0f, tris);
  EXPECT_TRUE(tris.empty());
  gf::IrisTriangles({100, 100}, {0.5f, 0.5f}, 0.5f, tris);
  const float r = 0.5f * std::sqrt(0.5f);
  EXPECT_NEAR(Area(tris), 1.0f - 3.14159265f * r * r, 2e-3f);
}

TEST(IrisCullTest, OnlyAMaterialWithTheCullProcessIsAnIris) {
  std::vector<glm::vec2> tris;
  gf::Material plain("plain", gf::ShaderKind::Unlit);
  EXPECT_FALSE(gf::IrisOf(plain, {100, 100}, tris));
  gf::Material iris("iris", gf::ShaderKind::Unlit);
  iris.SetFloat(gf::kCullProcess, 0.0f);
  iris.SetFloat(gf::kCullCenterX, 0.2f);
  EXPECT_TRUE(gf::IrisOf(iris, {100, 100}, tris));
  EXPECT_NEAR(Area(tris), 1.0f, 1e-4f);
}

}  // namespace
