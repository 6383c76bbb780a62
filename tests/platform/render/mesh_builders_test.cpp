// Mesh builders: closed, outward-facing meshes of the asked size, shared per shape.
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilders.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>

namespace gf {
namespace {

// Every triangle winds outward (its face normal agrees with its vertex normals), normals are
// unit length and indices stay in range.
void ExpectWellFormed(const Mesh& m) {
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (const Vertex& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.vertices.size());
    const Vertex& a = m.vertices[m.indices[t]];
    const Vertex& b = m.vertices[m.indices[t + 1]];
    const Vertex& c = m.vertices[m.indices[t + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(n) < 1e-9f) continue;
    ASSERT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3;
  }
}

TEST(MeshBuilders, GearsScaleWithTeethAndReachTheirTipRadius) {
  struct Case { int teeth; int spokes; };
  const Case cases[] = {{8, 0}, {12, 0}, {8, 5}, {20, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.teeth << " teeth, " << c.spokes << " spokes");
    GearShape shape;
    shape.teeth = c.teeth;
    shape.spokes = c.spokes;
    const Mesh m = BuildGear(shape);
    ExpectWellFormed(m);
    EXPECT_NEAR(m.RadiusAroundY(), shape.pitchRadius + 0.5f * shape.toothDepth, 1e-4f);
    // 10 outline points a tooth, 8 triangles each (two ring caps, outer and inner wall); the hub
    // has 32 points; a spoke is a box.
    EXPECT_EQ(m.triangleCount(), 80 * c.teeth + 8 * 32 + 12 * c.spokes);
  }
}

TEST(MeshBuilders, FirstToothPointsAlongX) {
  const GearShape shape;
  const Mesh m = BuildGear(shape);
  const float tip = shape.pitchRadius + 0.5f * shape.toothDepth;
  bool found = false;
  for (const Vertex& v : m.vertices) found |= std::abs(v.position.x - tip) < 1e-4f && std::abs(v.position.z) < 1e-4f;
  EXPECT_TRUE(found);
}

TEST(MeshBuilders, OtherShapesAreClosedAndSized) {
  const Mesh star = BuildStar({});
  const Mesh cylinder = BuildCylinder({0.2f, 2.0f, 24});
  const Mesh sphere = BuildSphere({0.5f, 16, 8});
  const Mesh box = BuildBox({{1, 2, 3}});
  const Mesh slab = BuildRoundedQuad({{1.3f, 1.3f}, 0.2f, 4, 0.1f});
  const Mesh quad = BuildRoundedQuad({{2.0f, 1.0f}, 0.0f, 4, 0.0f});
  const Mesh ring = BuildDisc({0.5f, 0.3f, 32});
  for (const Mesh* m : {&star, &cylinder, &sphere, &box, &slab, &quad, &ring}) ExpectWellFormed(*m);
  EXPECT_NEAR(star.RadiusAroundY(), StarShape{}.armLength, 1e-4f);
  EXPECT_NEAR(cylinder.RadiusAroundY(), 0.2f, 1e-5f);
  EXPECT_EQ(cylinder.triangleCount(), 24 * 4);  // two fans and a wall
  EXPECT_EQ(sphere.triangleCount(), 16 * (2 * 8 - 2));
  EXPECT_EQ(box.triangleCount(), 12);
  EXPECT_EQ(ring.triangleCount(), 64);
  for (const Vertex& v : ring.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
  // A flat quad faces the camera.
  EXPECT_EQ(quad.triangleCount(), 4);
  for (const Vertex& v : quad.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
}

TEST(MeshBuilders, SharedMeshesAreOnePerShape) {
  GearShape a, b;
  b.teeth = 10;
  EXPECT_EQ(GearMesh(a), GearMesh(a));
  EXPECT_NE(GearMesh(a), GearMesh(b));
  EXPECT_NE(GearMesh(a)->id(), GearMesh(b)->id());
  ClearSharedMeshes();
}

}  // namespace
}  // namespace gf
