// Renderer pieces that need no GL context: mesh builders, camera projections, materials, text.
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextShaper.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace gf {
namespace {

// Every triangle winds outward (its face normal agrees with its vertex normals), normals are
// unit length and indices stay in range.
void ExpectWellFormed(const Mesh& m) {
  // A failed ASSERT leaves only this helper, so the calling test goes on with its next check.
  // Whole triples are needed for the t + 1 and t + 2 reads below.
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (const Vertex& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    // The range check comes before the vertex reads, which would otherwise run past the array.
    for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.vertices.size());
    const Vertex& a = m.vertices[m.indices[t]];
    const Vertex& b = m.vertices[m.indices[t + 1]];
    const Vertex& c = m.vertices[m.indices[t + 2]];
    // The cross product points to the side from which a, b, c winds outward, and its length is
    // twice the area. With a at the origin, b = (0, 0, 1) and c = (1, 0, 0) it is (0, 1, 0), so
    // that triangle faces up.
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle with no area has no usable direction, so it is passed over instead of failing the
    // sign test.
    if (glm::length(n) < 1e-9f) continue;
    // Only the sign matters. Summing the three normals lets smoothly shaded corners lean apart as
    // long as together they agree with the face.
    ASSERT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3;
  }
}

TEST(MeshBuilders, GearsScaleWithTeethAndReachTheirTipRadius) {
  struct Case { int teeth; int spokes; };
  // By the count checked below, the first case has 80 * 8 + 256 = 896 triangles and the last 80 *
  // 20 + 256 + 12 * 6 = 1928.
  const Case cases[] = {{8, 0}, {12, 0}, {8, 5}, {20, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.teeth << " teeth, " << c.spokes << " spokes");
    GearShape shape;
    shape.teeth = c.teeth;
    shape.spokes = c.spokes;
    const Mesh m = BuildGear(shape);
    ExpectWellFormed(m);
    // Teeth reach half their depth beyond the pitch circle, which makes the tip the farthest point
    // from the Y axis.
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
  // This needs a vertex on the x axis itself, not just an edge crossing it. Height is left out,
  // since the gear lies around Y and a tip vertex at any height will do.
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
  // The star was built from default values, so a default StarShape supplies the expected arm
  // length.
  EXPECT_NEAR(star.RadiusAroundY(), StarShape{}.armLength, 1e-4f);
  EXPECT_NEAR(cylinder.RadiusAroundY(), 0.2f, 1e-5f);
  // Each of the 24 segments adds one triangle to each fan and two to the wall, 96 in all.
  EXPECT_EQ(cylinder.triangleCount(), 24 * 4);  // two fans and a wall
  // Of the 8 bands, the two at the poles have one triangle per slice and the other six have two:
  // 16 * (2 + 12) = 224.
  EXPECT_EQ(sphere.triangleCount(), 16 * (2 * 8 - 2));
  EXPECT_EQ(box.triangleCount(), 12);
  // Two triangles for each of 32 segments leave room for one side only, so the ring is flat and
  // faces up.
  EXPECT_EQ(ring.triangleCount(), 64);
  for (const Vertex& v : ring.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
  // A flat quad faces the camera.
  EXPECT_EQ(quad.triangleCount(), 4);
  // Cameras look along +z when unrotated, so facing them means a normal of -z.
  for (const Vertex& v : quad.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
}

TEST(MeshBuilders, SharedMeshesAreOnePerShape) {
  GearShape a, b;
  // The count must differ from the default, or a and b would describe the same shape and share one
  // mesh.
  b.teeth = 10;
  EXPECT_EQ(GearMesh(a), GearMesh(a));
  EXPECT_NE(GearMesh(a), GearMesh(b));
  EXPECT_NE(GearMesh(a)->id(), GearMesh(b)->id());
  // Shared meshes outlive a single test, and this one has no fixture to drop them.
  ClearSharedMeshes();
}

class CameraTest : public FreshGameTest {
 protected:
  void SetUp() override {
    // The base prepares the game state first, so the camera is created in that fresh state.
    FreshGameTest::SetUp();
    object_ = GameObject::Create("Camera");
    object_->transform().SetLocalPosition({0, 4, -12});
    camera_ = object_->AddComponent<Camera>();
    camera_->SetPixelSize({1080, 1920});
  }
  GameObject* object_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_F(CameraTest, StraightAheadIsTheScreenCentre) {
  EXPECT_EQ(Camera::Main(), camera_);
  const glm::vec3 p = camera_->WorldToScreenPoint({0, 4, 0});
  EXPECT_NEAR(p.x, 540.0f, 1e-3f);
  EXPECT_NEAR(p.y, 960.0f, 1e-3f);
  EXPECT_NEAR(p.z, 12.0f, 1e-4f);
  // The centre pixel must give back the camera's own position and a unit direction along +z, the
  // reverse of the projection above.
  const Ray ray = camera_->ScreenPointToRay({540, 960});
  EXPECT_NEAR(glm::distance(ray.direction, glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(0, 4, -12)), 0.0f, 1e-5f);
}

TEST_F(CameraTest, ScreenAxesFollowTheWorld) {
  // x right is screen right; y up is screen up (smaller pixel y, origin top-left).
  const glm::vec3 right = camera_->WorldToScreenPoint({1, 4, 0});
  const glm::vec3 up = camera_->WorldToScreenPoint({0, 5, 0});
  // Only the side of the centre is checked, because the exact pixel depends on the field of view,
  // which the fixture leaves at its default.
  EXPECT_GT(right.x, 540.0f);
  EXPECT_LT(up.y, 960.0f);
}

TEST_F(CameraTest, ProjectionsRoundTrip) {
  struct Case { bool orthographic; glm::vec3 world; };
  const Case cases[] = {{false, {1.5f, 2.0f, 0.0f}}, {false, {-3.0f, 7.0f, 5.0f}}, {true, {2.0f, 1.0f, -1.1f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "orthographic " << c.orthographic);
    camera_->SetOrthographic(c.orthographic);
    // The z of the result has to be kept: ScreenToWorldPoint needs it to find the depth again,
    // while the ray below gets only x and y.
    const glm::vec3 screen = camera_->WorldToScreenPoint(c.world);
    EXPECT_NEAR(glm::distance(camera_->ScreenToWorldPoint(screen), c.world), 0.0f, 1e-3f);
    // The ray through the point passes through it.
    const Ray ray = camera_->ScreenPointToRay(glm::vec2(screen));
    const glm::vec3 along = ray.GetPoint(glm::dot(c.world - ray.origin, ray.direction));
    EXPECT_NEAR(glm::distance(along, c.world), 0.0f, 1e-3f);
  }
}

TEST_F(CameraTest, InactiveCameraIsNotMain) {
  object_->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Material, ParametersAndCopies) {
  auto shared = Material::Shared("TestGear");
  EXPECT_EQ(Material::Shared("TestGear"), shared);
  EXPECT_EQ(shared->GetFloat("_YRange", -1.0f), -1.0f);
  shared->SetColor("_Color", {1, 0, 0, 1});
  shared->SetFloat("_YRange", 0.1f);
  // Setting a name again replaces its value, so 0.2 is read back and not 0.1.
  shared->SetFloat("_YRange", 0.2f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_YRange"), 0.2f);
  EXPECT_FALSE(shared->transparent());

  auto* object = GameObject::Create("Ball");
  auto* renderer = object->AddComponent<MeshRenderer>(SphereMesh({}), shared);
  EXPECT_FALSE(renderer->hasOwnMaterial());
  Material& own = renderer->material();
  EXPECT_EQ(&own, &renderer->material());  // one copy, made once
  own.SetFloat("_YRange", -0.18f);
  own.SetColor("_Color", {0, 0, 1, 0.5f});
  EXPECT_FLOAT_EQ(shared->GetFloat("_YRange"), 0.2f);
  EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(own.transparent());
  EXPECT_EQ(own.name(), "TestGear (Instance)");
  // Going back to the shared material makes hasOwnMaterial() false again, whatever was changed in
  // the copy.
  renderer->SetSharedMaterial(shared);
  EXPECT_FALSE(renderer->hasOwnMaterial());
  // No fixture cleans up here, so the test does it. The scene goes first because its renderer uses
  // the material and mesh that are cleared next.
  Scene::Get().Reset();
  Material::ClearShared();
  ClearSharedMeshes();
}

TEST(TextShaping, RunsHaveOneGlyphPerLetterAndAdvance) {
  struct Case { std::string text; size_t glyphs; };
  const Case cases[] = {{"Gearfall", 8}, {"15", 2}, {"1.2/s", 5}, {"ギア工場", 4}, {"Шестерня", 8},
                        {"Gear ギア", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ShapedText shaped = ShapeText(c.text, false);
    ASSERT_EQ(shaped.glyphs.size(), c.glyphs);
    // A loose lower bound that only rules out collapsed text: 8 glyphs must be wider than 0.8.
    EXPECT_GT(shaped.width, 0.1f * float(c.glyphs));
    for (size_t i = 1; i < shaped.glyphs.size(); ++i) EXPECT_GT(shaped.glyphs[i].pen.x, shaped.glyphs[i - 1].pen.x);
    // Glyph 0 is the one a font shows for characters it lacks.
    for (const ShapedGlyph& g : shaped.glyphs) EXPECT_NE(g.glyph, 0u) << "missing glyph";
  }
  // CJK comes from another font than Latin.
  const ShapedText mixed = ShapeText("Gear ギア", false);
  // The front glyph is the Latin G and the back one the katakana ア.
  EXPECT_NE(mixed.glyphs.front().font, mixed.glyphs.back().font);
}

TEST(TextShaping, ThaiShapesWithoutMissingGlyphs) {
  const ShapedText thai = ShapeText("กำลังโหลด", false);
  ASSERT_FALSE(thai.glyphs.empty());
  // A nonzero glyph here means that the chosen font covers the vowel signs as well as the letters.
  for (const ShapedGlyph& g : thai.glyphs) EXPECT_NE(g.glyph, 0u);
}

TEST(TextShaping, MalformedUtf8BecomesReplacementCharacters) {
  // C3 A9 decodes to é and E2 82 AC to €, so valid sequences next to the broken ones must survive.
  const std::vector<char32_t> decoded = DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xFF" "b\xE3\x82");
  EXPECT_EQ(decoded, (std::vector<char32_t>{U'a', U'é', U'€', U'\uFFFD', U'b', U'\uFFFD', U'\uFFFD'}));
}

TEST(GlyphAtlas, PlacesGlyphsApartAndGrowsWhenFull) {
  GlyphAtlas atlas;
  const ShapedText text = ShapeText("Gearfall ギア工場 0123456789", true);
  const AtlasGlyph* first = nullptr;
  for (const ShapedGlyph& g : text.glyphs) {
    const AtlasGlyph* a = atlas.Find(g.font, g.glyph);
    ASSERT_NE(a, nullptr);
    // Blank glyphs such as the space have no size, so the first one with an image is kept.
    if (!first && a->size.x > 0) first = a;
  }
  ASSERT_NE(first, nullptr);
  // This works because the text starts with G, which has an image. The same address must come back
  // although many glyphs were added since, so entries may not move.
  EXPECT_EQ(atlas.Find(text.glyphs[0].font, text.glyphs[0].glyph), first);  // cached
  EXPECT_GT(first->uv1.x, first->uv0.x);
  // Enough distinct CJK glyphs overflow the first image size.
  const ShapedText many = ShapeText("日本語の文字を沢山並べて地図帳の大きさを試す為の長い文章です漢字仮名交じり文東西南北春夏秋冬"
                                    "山川草木花鳥風月雪月花一二三四五六七八九十百千万億兆京", false);
  // The results are ignored, as the calls only fill the image. Repeated characters such as 月 are
  // already cached and take no more room.
  for (const ShapedGlyph& g : many.glyphs) atlas.Find(g.font, g.glyph);
  EXPECT_GT(atlas.size(), GlyphAtlas::kStartSize);
  // The value is exact, so it depends on how much text is placed; adding characters could change
  // it.
  EXPECT_EQ(atlas.generation(), 1u);
}

TEST(Renderer, NullRendererHasNoFrame) {
  auto renderer = Renderer::CreateNull();
  renderer->Draw({100, 100});
  std::vector<unsigned char> rgba;
  glm::ivec2 size{0, 0};
  // Even after a Draw there are no pixels to read, and the call reports this by returning false.
  EXPECT_FALSE(renderer->ReadLastFrame(rgba, size));
}

}  // namespace
}  // namespace gf
