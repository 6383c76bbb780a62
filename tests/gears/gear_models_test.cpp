/*
 * Builds the gear models from their registered templates and checks them as the views and the
 * drive rely on them: named parts, tooth count and pitch, arm direction, meshing and facing. The
 * geometry checks turn a model's first child, then measure where the outermost mesh vertices land
 * on screen. This ties the shape of the meshes to the angles the board logic assigns, so a change
 * to either side can fail here.
 */
#include "gears/GearModels.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "support/FreshGameTest.h"

#include <fmt/format.h>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class GearModels : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    // Runs after the base set-up and before any Make, which looks the templates up by name in the
    // library.
    RegisterGearModels();
  }

  static gf::GameObject* Make(const std::string& name) {
    const gf::Template* t = gf::TemplateLibrary::Get().Find("GearModule/Gear/" + name);
    return t ? t->Instantiate(nullptr) : nullptr;
  }
};

std::vector<std::string> PlayerGearNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= 15; ++n) {
    // Zero-padded names such as Gear_01 are the ball gears; names such as Gear_Lv1 are the other
    // kind. The first test tells them apart by the "Lv".
    names.push_back(fmt::format("Gear_{0:02}", n));
    names.push_back(fmt::format("Gear_Lv{0}", n));
  }
  return names;
}

// World angles (degrees, −180 … 180, counter-clockwise on screen from +x) of the outermost
// points of a round part: its teeth or arms, one angle per cluster.
std::vector<float> TipAngles(gf::GameObject& part) {
  const auto* renderer = part.GetComponent<gf::MeshRenderer>();
  const gf::Mesh& mesh = *renderer->mesh();
  const float tip = mesh.RadiusAroundY();
  const glm::mat4& toWorld = part.transform().localToWorld();
  const glm::vec3 centre = part.transform().position();
  std::vector<float> angles;
  for (const gf::Vertex& v : mesh.vertices) {
    // The part's axis is its local y, so the distance from it is taken in x and z. Vertices more
    // than 0.005 inside the largest radius belong to the flanks or hub and are skipped.
    if (std::hypot(v.position.x, v.position.z) < tip - 0.005f) continue;
    const glm::vec3 w = glm::vec3(toWorld * glm::vec4(v.position, 1.0f)) - centre;
    angles.push_back(glm::degrees(std::atan2(w.y, w.x)));
  }
  std::sort(angles.begin(), angles.end());
  // Split at gaps wider than a tooth's tip; a cluster across ±180 is joined at the end.
  std::vector<std::vector<float>> clusters;
  for (float a : angles) {
    if (clusters.empty() || a - clusters.back().back() > 8.0f) clusters.emplace_back();
    clusters.back().push_back(a);
  }
  // A tooth at 180 degrees shows up at both ends of the sorted list. With clusters -179 to -177
  // and 177 to 179, the gap is -179 + 360 - 179 = 2, so they join as 177 to 183, centred on 180.
  // The size check rules out an empty list and keeps a cluster from being appended to itself while
  // it is being read.
  if (clusters.size() > 1 && clusters.front().front() + 360.0f - clusters.back().back() <= 8.0f) {
    for (float a : clusters.front()) clusters.back().push_back(a + 360.0f);
    clusters.erase(clusters.begin());
  }
  std::vector<float> centres;
  for (const auto& c : clusters) {
    // The midpoint of the two outer angles doesn't depend on how many vertices lie between them.
    const float mid = 0.5f * (c.front() + c.back());
    centres.push_back(mid > 180.0f ? mid - 360.0f : mid);
  }
  return centres;
}

// Distance of angle a from the nearest multiple of period, in degrees.
float OffPeriod(float a, float period) {
  // std::fmod keeps the sign of its first argument, so the period is added and the remainder taken
  // again. For -100 and 45: -10, then 35, and the nearer multiple is 10 away.
  const float r = std::fmod(std::fmod(a, period) + period, period);
  return std::min(r, period - r);
}

void Turn(gf::GameObject& model, float angle) {
  // The angle goes on the first child and not the root, so the wheel or the arms must come first
  // in the model. The first test and the start gear test check that order.
  model.transform().GetChild(0)->SetLocalEulerAngles({0.0f, angle, 0.0f});
}

TEST_F(GearModels, EveryModelHasTheNamedPartsTheViewsUse) {
  const std::vector<std::string> wheelParts{"gear-wheel", "gear-wheel/gearOutline",
                                            "gear-wheel/gearMask"};
  for (const std::string& name : PlayerGearNames()) {
    SCOPED_TRACE(name);
    gf::GameObject* model = Make(name);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), name);
    EXPECT_EQ(model->transform().GetChild(0)->gameObject().name(), "gear-wheel");
    for (const std::string& path : wheelParts) EXPECT_NE(model->Find(path), nullptr) << path;
    EXPECT_FALSE(model->Find("gear-wheel/gearOutline")->activeSelf());
    EXPECT_FALSE(model->Find("gear-wheel/gearMask")->activeSelf());
    ASSERT_NE(model->Find("gear-wheel")->GetComponent<gf::MeshRenderer>(), nullptr);

    const bool ball = name.find("Lv") == std::string::npos;
    const char* label = ball ? "RateGear/txtNum" : "txtNum";
    ASSERT_NE(model->Find(label), nullptr);
    EXPECT_NE(model->Find(label)->GetComponent<gf::TextMesh>(), nullptr);
    if (ball) {
      ASSERT_NE(model->Find("Ball"), nullptr);
      gf::GameObject* mask = model->Find("Ball/SphereMask");
      ASSERT_NE(mask, nullptr);
      const auto& material = mask->GetComponent<gf::MeshRenderer>()->sharedMaterial();
      EXPECT_EQ(material->kind(), gf::ShaderKind::FillMask);
      // The fallback of 99 makes the check fail if the material lacks the property.
      EXPECT_FLOAT_EQ(material->GetFloat("_YRange", 99.0f), -0.18f);  // an empty ball
    }

    std::vector<gf::MeshRenderer*> renderers;
    // The true argument takes in inactive objects; without it the outline and mask, which start
    // switched off, would go unchecked.
    model->GetComponentsInChildren(renderers, true);
    for (const gf::MeshRenderer* r : renderers) {
      EXPECT_TRUE(r->mesh() && r->mesh()->triangleCount() > 0) << r->gameObject().name();
      EXPECT_NE(r->sharedMaterial(), nullptr) << r->gameObject().name();
    }
  }
}

TEST_F(GearModels, PlayerGearsHaveEightTeethOnTheSharedPitch) {
  for (const std::string& name : PlayerGearNames()) {
    SCOPED_TRACE(name);
    gf::GameObject* model = Make(name);
    gf::GameObject* wheel = model->Find("gear-wheel");
    const std::vector<float> teeth = TipAngles(*wheel);
    ASSERT_EQ(teeth.size(), 8u);
    // Eight teeth over 360 degrees give a pitch of 45. An unturned wheel must have a tooth at each
    // multiple of it, or the angles set by the drive would not mesh.
    for (float a : teeth) EXPECT_NEAR(OffPeriod(a, 45.0f), 0.0f, 0.5f);
    // Tips just past the pitch circle, so neighbours 1.4 apart interleave without touching hubs.
    const float tip = wheel->GetComponent<gf::MeshRenderer>()->mesh()->RadiusAroundY();
    // Centres 1.4 apart put the pitch circle at 0.7. A tip must reach past that to engage, and at
    // 0.85 it still leaves the neighbour's hub a radius of 0.55.
    EXPECT_GT(tip, 0.72f);
    EXPECT_LT(tip, 0.85f);
  }
}

TEST_F(GearModels, StartGearHasFourArmsThatPointWhereTheDriveGoes) {
  gf::GameObject* start = Make("GearStart");
  ASSERT_NE(start, nullptr);
  ASSERT_EQ(start->transform().GetChild(0)->gameObject().name(), "GearStart");
  gf::GameObject* arms = start->Find("GearStart");
  // An angle of 90 drives the cell below, 180 the cell to the left.
  const struct {
    // A growing angle turns the arms clockwise on screen. With arms a quarter turn apart, the
    // first four cases would match in either direction; 30 settles it, as turning the other way
    // would leave arms at 30 and -60 but none at -30.
    float angle, expectedArm;
  } cases[] = {{0.0f, 0.0f}, {90.0f, -90.0f}, {180.0f, 180.0f}, {270.0f, 90.0f}, {30.0f, -30.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    Turn(*start, c.angle);
    const std::vector<float> tips = TipAngles(*arms);
    ASSERT_EQ(tips.size(), 4u);
    const bool found = std::any_of(tips.begin(), tips.end(), [&](float a) {
      // A period of 360 makes 180 and -180 count as the same direction.
      return OffPeriod(a - c.expectedArm, 360.0f) < 1.0f;
    });
    EXPECT_TRUE(found);
  }
}

// The drive sets neighbours to angles that sum to 67.5; their teeth must then fall into each
// other's gaps, side by side and one above the other.
TEST_F(GearModels, NeighboursAtTheDrivesAnglesInterleave) {
  gf::GameObject* a = Make("Gear_03");
  gf::GameObject* right = Make("Gear_Lv7");
  gf::GameObject* above = Make("Gear_12");
  right->transform().SetPosition({1.4f, 0.0f, 0.0f});
  above->transform().SetPosition({0.0f, 1.4f, 0.0f});
  for (float angle : {0.0f, 10.0f, 22.5f, 37.0f, -400.0f}) {
    SCOPED_TRACE(angle);
    Turn(*a, angle);
    // Turning by A puts this gear's teeth at -A and the neighbour's at A - 67.5, up to whole
    // pitches. Mirrored sideways, the latter becomes 247.5 - A, which is 247.5 from -A: five
    // pitches of 45 plus the 22.5 expected below.
    Turn(*right, 67.5f - angle);
    Turn(*above, 67.5f - angle);
    const std::vector<float> mine = TipAngles(*a->Find("gear-wheel"));
    // Mirrored across the line between the centres, a neighbour's teeth must sit half a pitch
    // from this gear's.
    for (float t : TipAngles(*right->Find("gear-wheel"))) {
      for (float m : mine) EXPECT_NEAR(OffPeriod((180.0f - t) - m, 45.0f), 22.5f, 0.5f);
    }
    for (float t : TipAngles(*above->Find("gear-wheel"))) {
      // For a gear above, the mirror line is horizontal, so an angle t becomes -t. The difference
      // is then 67.5, one pitch plus 22.5.
      for (float m : mine) EXPECT_NEAR(OffPeriod(-t - m, 45.0f), 22.5f, 0.5f);
    }
  }
}

TEST_F(GearModels, WheelsFaceTheCamera) {
  gf::GameObject* model = Make("Gear_Lv1");
  // Spinning the wheel about its own axis must not tilt it, so an arbitrary angle is used.
  Turn(*model, 33.0f);
  // A round part's axis is its local y; the camera looks along +z.
  const glm::vec3 axis = model->Find("gear-wheel")->transform().rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(axis.z, -1.0f, 1e-5f);
}

TEST(GearLevelColor, FifteenDistinctColoursAndOutOfRangeClamps) {
  for (int i = 1; i <= 15; ++i) {
    for (int j = i + 1; j <= 15; ++j) {
      // The conversion to vec3 drops alpha, so two colours that differ only in opacity would count
      // as the same.
      EXPECT_GT(glm::length(glm::vec3(GearLevelColor(i)) - glm::vec3(GearLevelColor(j))), 0.15f)
          << i << " " << j;
    }
  }
  EXPECT_EQ(GearLevelColor(0), GearLevelColor(1));
  EXPECT_EQ(GearLevelColor(40), GearLevelColor(15));
}

}  // namespace
