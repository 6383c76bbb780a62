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

// The chamfer insets the front face and slopes down to the full outline; nothing faces back
// on a front-only wheel, and every face of a chamfered star points away from its middle.
TEST(MeshBuilders, BevelsChamferTheFrontEdge) {
  GearShape gear;
  gear.bevel = 0.04f;
  gear.webRecess = 0.06f;
  gear.back = false;
  const Mesh wheel = BuildGear(gear);
  ExpectWellFormed(wheel);
  const float tip = gear.pitchRadius + 0.5f * gear.toothDepth;
  EXPECT_NEAR(wheel.RadiusAroundY(), tip, 1e-4f);
  for (const Vertex& v : wheel.vertices) {
    EXPECT_GT(v.normal.y, -1e-4f);
    if (std::abs(v.position.y - 0.5f * gear.thickness) < 1e-5f) {
      EXPECT_LT(glm::length(glm::vec2(v.position.x, v.position.z)), tip - 0.5f * gear.bevel);
    }
  }
  StarShape star;
  star.bevel = 0.05f;
  const Mesh arms = BuildStar(star);
  ExpectWellFormed(arms);
  for (size_t t = 0; t < arms.indices.size(); t += 3) {
    const glm::vec3 a = arms.vertices[arms.indices[t]].position, b = arms.vertices[arms.indices[t + 1]].position,
                    c = arms.vertices[arms.indices[t + 2]].position;
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f) << "triangle " << t / 3;
  }
  const Mesh slab = BuildRoundedQuad({{1.2f, 1.0f}, 0.2f, 4, 0.2f, 0.05f});
  ExpectWellFormed(slab);
  for (const Vertex& v : slab.vertices) {
    if (v.position.z < 1e-5f) {
      EXPECT_LE(std::abs(v.position.x), 0.6f - 0.05f + 1e-4f);
    }
  }
}

// A rim faces the camera everywhere; its opening's walls face the opening, its outside away.
TEST(MeshBuilders, RimFacesOutOfItsSolid) {
  const RimShape shape{{2.0f, 1.6f}, 0.3f, 0.25f, 0.15f, 4, 0.2f, 0.3f, 0.04f, true};
  const Mesh rim = BuildRim(shape);
  ExpectWellFormed(rim);
  int inner = 0, outer = 0;
  for (size_t t = 0; t < rim.indices.size(); t += 3) {
    const Vertex& a = rim.vertices[rim.indices[t]];
    const glm::vec3 c = (a.position + rim.vertices[rim.indices[t + 1]].position + rim.vertices[rim.indices[t + 2]].position) / 3.0f;
    const glm::vec3 n = glm::normalize(a.normal + rim.vertices[rim.indices[t + 1]].normal + rim.vertices[rim.indices[t + 2]].normal);
    EXPECT_LE(n.z, 1e-4f) << "triangle " << t / 3;
    if (std::abs(c.y) > 0.2f) continue;
    if (std::abs(c.x - 0.75f) < 1e-3f) {
      EXPECT_LT(n.x, -0.99f) << "inner wall, triangle " << t / 3;
      ++inner;
    }
    if (std::abs(c.x - 1.0f) < 1e-3f) {
      EXPECT_GT(n.x, 0.99f) << "outer wall, triangle " << t / 3;
      ++outer;
    }
  }
  EXPECT_GT(inner, 0);
  EXPECT_GT(outer, 0);
}

// A lens is the camera's half of a ball, squashed in depth but shaded with a ball's normals.
TEST(MeshBuilders, LensFacesTheCameraWithRoundNormals) {
  const Mesh lens = BuildSphere({0.2f, 16, 8, true, 0.1f});
  ExpectWellFormed(lens);
  float deepest = 0.0f;
  for (const Vertex& v : lens.vertices) {
    EXPECT_LE(v.normal.z, 1e-5f);
    EXPECT_NEAR(glm::length(v.position / glm::vec3(1.0f, 1.0f, 0.1f)), 0.2f, 1e-5f);
    deepest = std::min(deepest, v.position.z);
  }
  EXPECT_NEAR(deepest, -0.02f, 1e-6f);
  EXPECT_NEAR(lens.RadiusAroundY(), 0.2f, 1e-5f);
  EXPECT_LT(lens.triangleCount(), BuildSphere({0.2f, 16, 8}).triangleCount() / 2 + 16);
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
