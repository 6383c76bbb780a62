#include "gears/GearModels.h"

#include "animation/FlashAnim.h"

#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelKit.h"
#include "platform/render/TextMesh.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

using gf::GameObject;
using gf::Material;
using gf::Transform;
using namespace gf::model_kit;

namespace {

constexpr int kModelCount = 15;
constexpr const char* kFolder = "GearModule/Gear";

// Inside a model's root (tilted): +x right, +y toward the camera, +z up on screen.
constexpr glm::vec3 kTilt{-90.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUntilt{90.0f, 0.0f, 0.0f};

constexpr float kWheelFace = 0.1f;  // half the wheel's thickness: its front face
constexpr float kBallRadius = 0.18f;  // the fill range (−0.18 … 0.13) is in these units
constexpr float kEmptyFill = -0.18f;
constexpr glm::vec4 kCaptionGold{1.0f, 0.86f, 0.34f, 1.0f};  // the cash counter's gold
constexpr float kBallScale = 1.35f;  // the ball as drawn, against the hub

// What sets a model number apart besides its colour.
enum class Trim { Plain, Studs, Ring, RingAndStuds };
struct Motif {
  int spokes;  // 0: a solid wheel
  Trim trim;
};

// Rows of five: spoke counts 0, 3, 4, 5, 6, first plain, then studded, then ringed.
constexpr std::array<Motif, kModelCount> kMotifs{{
    {0, Trim::Plain}, {3, Trim::Plain}, {4, Trim::Plain}, {5, Trim::Plain}, {6, Trim::Plain},
    {0, Trim::Studs}, {3, Trim::Studs}, {4, Trim::Studs}, {5, Trim::Studs}, {6, Trim::Studs},
    {0, Trim::Ring}, {3, Trim::Ring}, {4, Trim::Ring}, {5, Trim::Ring}, {6, Trim::RingAndStuds},
}};

// Around the colour wheel, then two deep metals and pearl for the top levels.
constexpr std::array<glm::vec4, kModelCount> kColors{{
    {0.92f, 0.14f, 0.12f, 1.0f},  // red
    {1.00f, 0.50f, 0.06f, 1.0f},  // orange
    {1.00f, 0.84f, 0.10f, 1.0f},  // yellow
    {0.56f, 0.88f, 0.10f, 1.0f},  // lime
    {0.08f, 0.72f, 0.26f, 1.0f},  // green
    {0.04f, 0.74f, 0.66f, 1.0f},  // teal
    {0.08f, 0.74f, 1.00f, 1.0f},  // sky
    {0.12f, 0.36f, 1.00f, 1.0f},  // blue
    {0.36f, 0.22f, 0.92f, 1.0f},  // indigo
    {0.66f, 0.20f, 0.96f, 1.0f},  // violet
    {0.96f, 0.18f, 0.78f, 1.0f},  // magenta
    {1.00f, 0.46f, 0.64f, 1.0f},  // pink
    {0.62f, 0.04f, 0.18f, 1.0f},  // crimson
    {0.76f, 0.46f, 0.20f, 1.0f},  // bronze
    {0.94f, 0.94f, 0.97f, 1.0f},  // pearl
}};

int ModelIndex(int modelNumber) { return std::clamp(modelNumber, 1, kModelCount) - 1; }

std::shared_ptr<Material> Metal(const std::string& name, const glm::vec4& color) {
  return Paint(name, {color, 0.75f, 0.8f});
}

std::shared_ptr<Material> Flat(const std::string& name, const glm::vec4& color) {
  return Paint(name, {color, 0.0f, 0.0f}, true);
}

GameObject* ModelRoot(const std::string& name, Transform* parent) {
  return Node(name, parent, glm::vec3(0.0f), kTilt);
}

gf::TextMesh* Label(const char* name, Transform* parent, const glm::vec3& position, const char* text,
                    float fontSize) {
  GameObject* o = Node(name, parent, position);
  auto* label = o->AddComponent<gf::TextMesh>(text);
  label->SetFontSize(fontSize);
  return label;
}

// A soft contact shadow on the board, down and to the right of the light from the upper left.
void AddShadow(Transform* root, float radius) {
  const auto shade = Flat("GearShadow", {0.05f, 0.06f, 0.12f, 0.16f});
  const glm::vec3 onBoard{0.1f, -1.05f, -0.1f};
  Shape("shadow", root, gf::DiscMesh({radius, 0.0f, 48}), shade, onBoard);
  Shape("shadowCore", root, gf::DiscMesh({0.85f * radius, 0.0f, 48}), shade,
        onBoard + glm::vec3(0.0f, 0.005f, 0.0f));
}

// Silver trim, or graphite on the pale wheels where silver would vanish.
std::shared_ptr<Material> TrimMaterial(const glm::vec4& wheelColor) {
  const float luminance = 0.2126f * wheelColor.r + 0.7152f * wheelColor.g + 0.0722f * wheelColor.b;
  return luminance > 0.7f ? Metal("GearTrimDark", {0.22f, 0.23f, 0.28f, 1.0f})
                          : Metal("GearTrim", {0.93f, 0.93f, 0.96f, 1.0f});
}

void AddStuds(Transform* wheel, int count, float radius, float phase,
              const std::shared_ptr<Material>& trim) {
  const auto mesh = gf::CylinderMesh({0.042f, 0.08f, 10});
  for (int k = 0; k < count; ++k) {
    const float a = phase + glm::two_pi<float>() * float(k) / float(count);
    Shape("stud", wheel, mesh, trim, {radius * std::cos(a), kWheelFace, radius * std::sin(a)});
  }
}

void AddTrim(Transform* wheel, const Motif& motif, const gf::GearShape& shape,
             const glm::vec4& wheelColor) {
  const auto trim = TrimMaterial(wheelColor);
  const float root = shape.pitchRadius - 0.5f * shape.toothDepth;
  // On a spoked wheel the studs sit on the rim, on a solid one nearer the hub.
  const float studRadius = motif.spokes > 0 ? root - 0.5f * shape.rimWidth : 0.44f;
  const bool studs = motif.trim == Trim::Studs || motif.trim == Trim::RingAndStuds;
  const bool ring = motif.trim == Trim::Ring || motif.trim == Trim::RingAndStuds;
  // Between the spokes, so the studs never hide them.
  if (studs) AddStuds(wheel, 8, studRadius, glm::pi<float>() / 8.0f, trim);
  if (ring) {
    Shape("ring", wheel, gf::DiscMesh({0.42f, 0.33f, 48}), trim, {0.0f, kWheelFace + 0.012f, 0.0f});
  }
}

// "gear-wheel": the toothed wheel with its motif, the merge highlight and the unlinked mask.
GameObject* BuildWheel(Transform* root, int number) {
  const int i = ModelIndex(number);
  gf::GearShape shape;  // eight teeth at pitch radius 0.7: every player gear meshes
  shape.thickness = 2.0f * kWheelFace;
  shape.spokes = kMotifs[size_t(i)].spokes;
  shape.hubRadius = 0.24f;
  shape.rimWidth = 0.12f;
  shape.boreRadius = 0.0f;  // the hub plate covers the hub's middle
  shape.bevel = 0.05f;
  shape.dome = 0.35f;
  shape.webRecess = 0.07f;
  shape.back = false;
  GameObject* wheel = Shape("gear-wheel", root, gf::GearMesh(shape),
                            Metal(fmt::format("Gear_{0:02}", number), kColors[size_t(i)]));
  AddTrim(&wheel->transform(), kMotifs[size_t(i)], shape, kColors[size_t(i)]);
  auto* flash = wheel->AddComponent<FlashAnim>();  // lights up the new level of a merge
  flash->AnimTime = 0.35f;

  GameObject* outline = Shape("gearOutline", &wheel->transform(), gf::DiscMesh({0.95f, 0.84f, 64}),
                              Flat("GearOutline", {1.0f, 0.93f, 0.45f, 1.0f}));
  outline->SetActive(false);
  GameObject* mask = Shape("gearMask", &wheel->transform(), gf::DiscMesh({0.84f, 0.0f, 64}),
                           Flat("GearMask", {0.12f, 0.13f, 0.2f, 0.55f}), {0.0f, 0.16f, 0.0f});
  mask->SetActive(false);
  return wheel;
}

// A dark plate in the hub, behind the ball or the level number, reads on every colour.
void AddHubPlate(Transform* root) {
  Shape("plate", root, gf::DiscMesh({0.29f, 0.0f, 40}),
        Metal("GearHubPlate", {0.1f, 0.11f, 0.16f, 1.0f}), {0.0f, 0.135f, 0.0f});
}

GameObject* BuildBallGear(int number, Transform* parent) {
  GameObject* root = ModelRoot(fmt::format("Gear_{0:02}", number), parent);
  BuildWheel(&root->transform(), number);
  AddHubPlate(&root->transform());

  const glm::vec4 color = kColors[size_t(ModelIndex(number))];
  GameObject* ball = Node("Ball", &root->transform(), {0.0f, 0.3f, 0.0f});
  // Scaled up inside "Ball": the fill range stays in the sphere's own units. Only the halves
  // facing the camera are drawn (turned upright to face it), as culling would leave anyway.
  const glm::vec3 ballScale(kBallScale);
  GameObject* shell = Shape("Shell", &ball->transform(), gf::SphereMesh({kBallRadius + 0.02f, 24, 12, true}),
                            Paint("GearBallGlass", {{0.8f, 0.88f, 1.0f, 0.28f}, 0.0f, 0.95f}),
                            glm::vec3(0.0f), kUntilt);
  shell->transform().SetLocalScale(ballScale);
  GameObject* fill = Shape("SphereMask", &ball->transform(), gf::SphereMesh({kBallRadius, 24, 12, true}),
                           Paint(fmt::format("GearBall_{0:02}", number),
                                 {color, 0.1f, 0.85f, 0.45f}, gf::ShaderKind::FillMask),
                           glm::vec3(0.0f), kUntilt);
  fill->transform().SetLocalScale(ballScale);
  fill->GetComponent<gf::MeshRenderer>()->sharedMaterial()->SetFloat("_YRange", kEmptyFill);

  // Upright again, so the caption's plate faces the camera.
  // Two lines, readable at 540 × 960: the rate, and what each ball pays per cylinder.
  // In front of the ball and of the balls it drops (radius 0.18), which fall through it.
  GameObject* rate = Node("RateGear", &root->transform(), {0.0f, 0.62f, -0.56f}, kUntilt);
  Shape("plate", &rate->transform(), gf::RoundedQuadMesh({{1.2f, 0.58f}, 0.18f, 6, 0.0f}),
        Flat("GearCaptionPlate", {0.08f, 0.09f, 0.14f, 0.8f}));
  Label("txtNum", &rate->transform(), {0.0f, 0.11f, -0.02f}, "0.00/s", 0.31f);
  Label("txtPay", &rate->transform(), {0.0f, -0.16f, -0.02f}, "+3", 0.23f)->SetColor(kCaptionGold);
  // On the plate's corner, inside the cell and clear of the ball.
  GameObject* badge = Node("Max", &rate->transform(), {0.47f, 0.3f, -0.04f});
  Shape("plate", &badge->transform(), gf::RoundedQuadMesh({{0.46f, 0.2f}, 0.1f, 6, 0.0f}),
        Flat("GearCaptionMax", {1.0f, 0.0f, 0.0f, 1.0f}));
  Label("txt", &badge->transform(), {0.0f, 0.0f, -0.02f}, "MAX", 0.16f);
  badge->SetActive(false);

  AddShadow(&root->transform(), 0.8f);
  return root;
}

GameObject* BuildIncomeGear(int number, Transform* parent) {
  GameObject* root = ModelRoot(fmt::format("Gear_Lv{0}", number), parent);
  BuildWheel(&root->transform(), number);
  AddHubPlate(&root->transform());
  Label("txtNum", &root->transform(), {0.0f, 0.2f, 0.0f}, "1", 0.36f);
  AddShadow(&root->transform(), 0.8f);
  return root;
}

// Four arms that reach just to the neighbours' tooth tips, on a fixed motor housing.
GameObject* BuildStartGear(Transform* parent) {
  GameObject* root = ModelRoot("GearStart", parent);
  gf::StarShape star;
  star.arms = 4;
  star.armLength = 0.64f;
  star.armWidth = 0.28f;
  star.bevel = 0.04f;
  star.dome = 0.3f;
  GameObject* turning = Shape("GearStart", &root->transform(), gf::StarMesh(star),
                              Metal("GearStartArms", {1.0f, 0.76f, 0.28f, 1.0f}));
  Shape("cap", &turning->transform(), gf::CylinderMesh({0.12f, 0.36f, 24}),
        Metal("GearStartCap", {0.9f, 0.12f, 0.1f, 1.0f}));
  Shape("housing", &root->transform(), gf::CylinderMesh({0.5f, 0.14f, 48}),
        Metal("GearStartHousing", {0.3f, 0.32f, 0.38f, 1.0f}), {0.0f, -0.2f, 0.0f});
  AddShadow(&root->transform(), 0.62f);
  return root;
}

}  // namespace

glm::vec4 GearLevelColor(int modelNumber) { return kColors[size_t(ModelIndex(modelNumber))]; }

void RegisterGearModels() {
  auto& library = gf::TemplateLibrary::Get();
  library.RegisterFactory(fmt::format("{0}/GearStart", kFolder), BuildStartGear);
  for (int n = 1; n <= kModelCount; ++n) {
    library.RegisterFactory(fmt::format("{0}/Gear_{1:02}", kFolder, n),
                            [n](Transform* parent) { return BuildBallGear(n, parent); });
    library.RegisterFactory(fmt::format("{0}/Gear_Lv{1}", kFolder, n),
                            [n](Transform* parent) { return BuildIncomeGear(n, parent); });
  }
}
