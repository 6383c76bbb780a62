#include "animation/EaseAnimProxy.h"
#include "animation/FlashAnim.h"
#include "animation/IncomeRecycleProxy.h"
#include "animation/PhysicalMoveProxy.h"
#include "animation/RotateProxy.h"
#include "animation/SettleAnim.h"
#include "animation/ShockAnimProxy.h"
#include "gears/GearModels.h"
#include "platform/GameObject.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tower/BallProxy.h"
#include "tower/BurstRestart.h"
#include "tower/CylinderProxy.h"
#include "tower/TowerModelBuilders.h"
#include "tower/TowerModelKit.h"
#include "tower/TowerShape.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>

using namespace tower_kit;

namespace {

constexpr float kBallRadius = 0.18f;
// A ball is about 30 pixels across at 1080 x 1920: 16 segments keep its outline within a third
// of a pixel of a true circle there, at under half the triangles of 24 x 12.
constexpr gf::SphereShape kBallSphere{kBallRadius, 16, 8};
// Balls of one depth overlap freely (they never collide with each other), and two spheres cut
// through each other into half-and-half blobs. Drawn as thin lenses, each model a step deeper
// than the last one built, overlapping balls stack whole instead.
constexpr gf::SphereShape kBallLens{kBallRadius, 16, 6, true, 0.04f};
constexpr int kDepthSteps = 16;
constexpr float kDepthStep = 0.015f;  // more than a lens's depth, so neighbouring steps never cut

const Finish kSteel{{0.84f, 0.87f, 0.92f, 1.0f}, 0.9f, 0.85f};
const Finish kBrass{{1.0f, 0.78f, 0.26f, 1.0f}, 0.85f, 0.85f, 0.1f};
const Finish kHub{{0.20f, 0.22f, 0.28f, 1.0f}, 0.9f, 0.7f};
const Finish kAccent{{0.16f, 0.76f, 0.46f, 1.0f}, 0.2f, 0.6f};
const Finish kAccentShade{{0.08f, 0.46f, 0.28f, 1.0f}, 0.2f, 0.5f};
const Finish kUnable{{0.78f, 0.30f, 0.30f, 0.9f}, 0.1f, 0.4f};
const Finish kGold{{1.0f, 0.80f, 0.18f, 1.0f}, 0.8f, 0.8f, 0.25f};
const Finish kWhite{{1.0f, 1.0f, 1.0f, 1.0f}, 0.2f, 0.7f, 0.3f};

constexpr std::array<glm::vec4, 7> kRainbow{{
    {0.95f, 0.15f, 0.15f, 1.0f},
    {1.00f, 0.55f, 0.05f, 1.0f},
    {1.00f, 0.90f, 0.10f, 1.0f},
    {0.20f, 0.85f, 0.25f, 1.0f},
    {0.10f, 0.65f, 1.00f, 1.0f},
    {0.35f, 0.25f, 0.95f, 1.0f},
    {0.85f, 0.25f, 0.95f, 1.0f},
}};

// A ball's physics lives on its root; the ball view sets its layer and radius for each life.
gf::GameObject* BallRoot(const std::string& name, gf::Transform* parent) {
  gf::GameObject* ball = Node(name, parent);
  auto* body = ball->AddComponent<gf::Rigidbody>();
  body->SetLinearFactor({1.0f, 1.0f, 0.0f});
  auto* collider = ball->AddComponent<gf::SphereCollider>();
  collider->SetRadius(kBallRadius);
  collider->SetFriction(0.3f);
  collider->SetBounciness(0.3f);
  ball->AddComponent<BallProxy>();
  return ball;
}

// A soft halo behind the ball: it glows against the tower's panels.
void Halo(gf::Transform* ball, const std::string& name, glm::vec4 color) {
  color.a = 0.3f;
  Shape("halo", ball, gf::DiscMesh({kBallRadius * 1.7f, 0.0f, 20}), Paint(name, {color}, true),
        {0.0f, 0.0f, 0.25f}, kFaceCamera);
}

// A picture on an interface button that lets taps through to the button.
void Icon(const char* name, gf::Transform* parent, const char* sprite, glm::vec2 at, float size) {
  auto* rect = Node(name, parent)->AddComponent<gf::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta({size, size});
  auto* image = rect->gameObject().AddComponent<gf::Image>();
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
}

}  // namespace

gf::GameObject* BuildCylinder(gf::Transform* parent) {
  gf::GameObject* cylinder = Node("Cylinder001", parent);
  // From in front of the dropped balls (z −1.4) to behind the rods' far ends: centred on the
  // cylinder's own depth, so it covers z −1.6 … 1.6.
  auto* rod = Rod(*cylinder, TowerShape::CylinderRadius, 2.0f * 1.6f);
  // Smooth, all but dead, and a kick gentler than the default: a ball glances off a rod and
  // drops on to the next row instead of being thrown over it, so it meets most rows and passes
  // a layer in about half a second. The hint of bounce lifts a ball off a rod's crown.
  rod->SetFriction(0.0f);
  rod->SetBounciness(0.1f);
  cylinder->AddComponent<CylinderProxy>()->BaseElasticity = 1.1f;
  // The visible part shakes on a hit; the collider stays put.
  gf::GameObject* column = Node("ScoreColumn", &cylinder->transform());
  auto* shake = column->AddComponent<ShockAnimProxy>();
  shake->ShockOffset = 0.06f;
  shake->AnimTime = 0.12f;
  column->AddComponent<SettleAnim>();  // a bought layer rises into place
  const float front = TowerShape::VisualFront;
  Shape("rod", &column->transform(), gf::CylinderMesh({TowerShape::CylinderRadius, TowerShape::VisualSpan, 16}),
        Paint("TowerRod", kSteel), {0.0f, 0.0f, 0.5f * (TowerShape::VisualFront + TowerShape::VisualBack)},
        kAlongZ);
  Shape("cap", &column->transform(), gf::CylinderMesh({TowerShape::CylinderRadius + 0.02f, 0.06f, 20}),
        Paint("TowerBrass", kBrass), {0.0f, 0.0f, front}, kAlongZ)
      ->AddComponent<FlashAnim>()
      ->FlashColor = {1.3f, 1.3f, 3.8f, 1.0f};  // brass times this is near white
  Shape("hub", &column->transform(), gf::CylinderMesh({0.08f, 0.08f, 16}), Paint("TowerHub", kHub),
        {0.0f, 0.0f, front - 0.02f}, kAlongZ);
  return cylinder;
}

gf::GameObject* BuildBall(int modelNumber, gf::Transform* parent) {
  const std::string name = fmt::format("ball_{0:02}", modelNumber);
  gf::GameObject* ball = BallRoot(name, parent);
  const glm::vec4 color = GearLevelColor(modelNumber);
  // At depth 0 until StepBallDepth places it.
  Shape("body", &ball->transform(), gf::SphereMesh(kBallLens),
        Paint("Ball_" + name, {color, 0.35f, 0.9f, 0.45f}));
  Halo(&ball->transform(), "BallHalo_" + name, color);
  return ball;
}

void StepBallDepth(gf::GameObject& ball) {
  static int handedOut = 0;
  gf::GameObject* body = ball.FindChild("body");
  if (body == nullptr) return;
  // Strides of 5 of 16 spread models handed out one after the other over the whole depth range.
  const float depth = kDepthStep * float((5 * handedOut++) % kDepthSteps);
  body->transform().SetLocalPosition({0.0f, 0.0f, depth});
}

gf::GameObject* BuildRainbowBall(gf::Transform* parent) {
  gf::GameObject* ball = BallRoot("ball_rainbow", parent);
  // A pearl core ringed by seven coloured bands; it tumbles, so the hues cycle.
  gf::GameObject* body = Shape("body", &ball->transform(), gf::SphereMesh(kBallSphere),
                               Paint("BallRainbowCore", kWhite));
  body->AddComponent<RotateProxy>()->speed = {0.0f, 90.0f, 240.0f};
  constexpr float band = 0.036f;
  for (size_t k = 0; k < kRainbow.size(); ++k) {
    const float y = (static_cast<float>(k) - 3.0f) * 0.046f;
    const float r = std::sqrt(kBallRadius * kBallRadius - y * y) + 0.004f;
    Shape(fmt::format("band{0}", k), &body->transform(), gf::CylinderMesh({r, band, 24}),
          Paint(fmt::format("BallRainbow{0}", k), {kRainbow[k], 0.3f, 0.9f, 0.5f}), {0.0f, y, 0.0f});
  }
  Halo(&ball->transform(), "BallHaloRainbow", {1.0f, 0.95f, 0.9f, 1.0f});
  return ball;
}

gf::GameObject* BuildNewFloor(gf::Transform* parent) {
  // Canvas units at a hundredth of a world unit: a 2.6 x 0.84 pill below the tower.
  constexpr glm::vec2 kSize{260.0f, 84.0f};
  constexpr float kRound = 30.0f;
  gf::GameObject* root = Node("NewFloor", parent);
  gf::GameObject* canvasObject = Node("Canvas", &root->transform());
  auto* canvas = canvasObject->AddComponent<gf::Canvas>();
  canvas->SetRenderMode(gf::CanvasRenderMode::WorldSpace);
  canvas->SetWorldSize(kSize);
  canvas->SetWorldScale(0.01f);
  gf::GameObject* button = Node("btnUnlock", &canvasObject->transform());
  button->AddComponent<gf::RectTransform>()->Stretch();
  auto* pill = button->AddComponent<gf::Image>();
  pill->SetColor(kAccent.color);
  pill->SetCornerRadius(kRound);
  pill->SetShadow(kAccentShade.color, {0.0f, -7.0f}, 4.0f);
  button->AddComponent<gf::Button>()->SetPressedScale(0.95f);
  gf::Transform* b = &button->transform();
  // Under the coin and the price, so both stay legible while dimmed.
  gf::GameObject* unable = Node("unable", b);
  unable->AddComponent<gf::RectTransform>()->Stretch();
  auto* veil = unable->AddComponent<gf::Image>();
  veil->SetColor(kUnable.color);
  veil->SetCornerRadius(kRound);
  veil->SetRaycastTarget(false);
  unable->SetActive(false);
  // What the button does, in words and picture, above its price.
  Icon("icon", b, "icons/layer", {-94.0f, 0.0f}, 60.0f);
  gf::GameObject* title = Node("txtTitle", b);
  auto* titleRect = title->AddComponent<gf::RectTransform>();
  titleRect->SetAnchoredPosition({28.0f, 19.0f});
  titleRect->SetSizeDelta({180.0f, 34.0f});
  auto* titleText = title->AddComponent<gf::Text>("New layer");
  titleText->SetFontSize(26.0f);
  titleText->SetBold(true);
  titleText->SetWrap(false);
  titleText->SetShrinkToFit(14.0f);
  Icon("coin", b, "icons/coin", {-40.0f, -16.0f}, 34.0f);
  gf::GameObject* label = Node("txtCash", b);
  auto* cashRect = label->AddComponent<gf::RectTransform>();
  cashRect->SetAnchoredPosition({46.0f, -16.0f});
  cashRect->SetSizeDelta({132.0f, 40.0f});
  auto* text = label->AddComponent<gf::Text>("0");
  text->SetFontSize(34.0f);
  text->SetBold(true);
  text->SetWrap(false);
  text->SetShrinkToFit(18.0f);
  text->SetAlign(gf::TextAlign::Left);
  text->SetShadow({0.0f, 0.0f, 0.0f, 0.35f}, {0.0f, -3.0f});
  return root;
}

gf::GameObject* BuildCoinCount(gf::Transform* parent) {
  gf::GameObject* root = Node("coinCount", parent);
  auto* recycle = root->AddComponent<IncomeRecycleProxy>();
  recycle->waitTime = 0.7f;
  recycle->EnableSendEvent = true;
  recycle->type = SendType::RecycleCoinUI;
  gf::GameObject* label = Node("txt", &root->transform());
  auto* text = label->AddComponent<gf::TextMesh>("0");
  // White on the renderer's dark outline reads over the pale cylinders and the gold caps.
  text->SetFontSize(0.46f);
  text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  text->SetAlign(gf::TextAlign::Left);
  auto* rise = label->AddComponent<EaseAnimProxy>();
  rise->YOffset = 0.6f;
  rise->AnimTime = 0.7f;
  Shape("coin", &label->transform(), gf::CylinderMesh({0.14f, 0.03f, 24}), Paint("CoinGold", kGold),
        {-0.19f, 0.0f, 0.0f}, kAlongZ);
  return root;
}

gf::GameObject* BuildFloorUnlockFx(gf::Transform* parent) {
  constexpr int kPieces = 12;
  gf::GameObject* fx = Node("fx_floorUnlock", parent);
  const auto gold = Paint("FxGold", kGold);
  const auto accent = Paint("FxAccent", {kAccent.color, 0.3f, 0.7f, 0.4f});
  for (int k = 0; k < kPieces; ++k) {
    const float a = glm::two_pi<float>() * static_cast<float>(k) / kPieces;
    gf::GameObject* piece = Shape(fmt::format("piece{0}", k), &fx->transform(),
                                  k % 2 == 0 ? gf::StarMesh({4, 0.16f, 0.07f, 0.05f, 0.06f})
                                             : gf::BoxMesh({{0.14f, 0.14f, 0.03f}}),
                                  k % 2 == 0 ? gold : accent, glm::vec3(0.0f), kFaceCamera);
    auto* move = piece->AddComponent<PhysicalMoveProxy>();
    move->UseLocal = true;
    move->InitVelocity = {3.2f * std::cos(a), 4.0f + 2.5f * std::sin(a), 0.0f};
    piece->AddComponent<RotateProxy>()->speed = {0.0f, 0.0f, k % 2 == 0 ? 360.0f : -300.0f};
  }
  fx->AddComponent<BurstRestart>()->Capture();
  return fx;
}
