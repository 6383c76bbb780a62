/*
 * Builds the tower's two obstacles, each as a root shifted to the balls' depth centre with its
 * visible pieces below it. A bumper keeps its rod collider and kick on the root and its pulse on a
 * child. An arm keeps its trigger and RoboticArm on the root, so turning the root swings the
 * paddle child, which carries the solid collider.
 */
#include "animation/ScaleAnim.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilders.h"
#include "tower/ArmColliderProxy.h"
#include "tower/JustColliderProxy.h"
#include "tower/RoboticArm.h"
#include "tower/TowerModelBuilders.h"
#include "tower/TowerModelKit.h"
#include "tower/TowerShape.h"

using namespace tower_kit;

namespace {

constexpr float kSpan = TowerShape::DepthSpan;
constexpr float kFront = TowerShape::VisualFront - TowerShape::DepthCentre;  // from a rod's centre
constexpr float kDrawn = TowerShape::VisualSpan;
// Meshes are drawn off the collider's centre in depth, so every full-depth piece takes this
// offset.
constexpr glm::vec3 kDrawnCentre{0.0f, 0.0f, TowerShape::VisualOffset};

constexpr float kArmLength = TowerShape::ArmLength;
constexpr float kArmThickness = 0.1f;
constexpr float kArmRest = TowerShape::ArmRest;
// The bumper's face is drawn a little wider than its collider, which has a rod's size.
constexpr float kBumperFace = TowerShape::BumperRadius + 0.05f;

const Finish kBumperFinish{{1.0f, 0.36f, 0.30f, 1.0f}, 0.4f, 0.85f, 0.15f};
const Finish kBumperCoreFinish{{0.98f, 0.97f, 0.95f, 1.0f}, 0.3f, 0.9f};
const Finish kArmFinish{{1.0f, 0.60f, 0.08f, 1.0f}, 0.6f, 0.8f};
const Finish kHubFinish{{0.20f, 0.22f, 0.28f, 1.0f}, 0.9f, 0.7f};

}  // namespace

gf::GameObject* BuildBumper(gf::Transform* parent, const glm::vec3& position) {
  gf::GameObject* bumper =
      Node("Bumper", parent, {position.x, position.y, position.z + TowerShape::DepthCentre});
  Rod(*bumper, TowerShape::BumperRadius, kSpan)->SetBounciness(0.5f);
  bumper->AddComponent<JustColliderProxy>();
  const float r = kBumperFace;
  Shape("rod", &bumper->transform(), gf::CylinderMesh({r * 0.8f, kDrawn, 24}),
        Paint("TowerHub", kHubFinish), kDrawnCentre, kAlongZ);
  // The face swells when a ball is kicked.
  gf::GameObject* face = Node("face", &bumper->transform(), {0.0f, 0.0f, kFront});
  // JustColliderProxy finds this in the children at Start. On the face rather than the root, the
  // pulse leaves the collider's size alone.
  auto* pulse = face->AddComponent<ScaleAnim>();
  pulse->ScaleExpend = 0.25f;
  pulse->AnimTime = 0.2f;
  Shape("ring", &face->transform(), gf::CylinderMesh({r, 0.1f, 32}), Paint("TowerBumper", kBumperFinish),
        glm::vec3(0.0f), kAlongZ);
  // The core reaches 0.02 + 0.06 = 0.08 toward the camera and the ring 0.05, so the core stands
  // 0.03 proud and the two faces never coincide.
  Shape("core", &face->transform(), gf::CylinderMesh({r * 0.5f, 0.12f, 24}),
        Paint("TowerBumperCore", kBumperCoreFinish), {0.0f, 0.0f, -0.02f}, kAlongZ);
  return bumper;
}

gf::GameObject* BuildArm(gf::Transform* parent, const glm::vec3& pivot, bool onLeftWall) {
  const float inward = onLeftWall ? 1.0f : -1.0f;
  // The rotation must be set before RoboticArm's Start, which reads it once as the rest angle.
  gf::GameObject* arm = Node(onLeftWall ? "ArmL" : "ArmR", parent,
                             {pivot.x, pivot.y, pivot.z + TowerShape::DepthCentre},
                             {0.0f, 0.0f, -inward * kArmRest});
  auto* robot = arm->AddComponent<RoboticArm>();
  // The left paddle points along +x and rises with +60 degrees; the right one points along -x and
  // rises with -60.
  robot->Angle = inward * 60.0f;
  // The sensor spans the paddle and a ball's height above it; its inner half lies in the wall.
  auto* sensor = arm->AddComponent<gf::BoxCollider>();
  // Centred on the pivot, so one size serves both walls without a sideways offset.
  sensor->SetSize({2.0f * kArmLength, 0.5f, kSpan});
  sensor->SetIsTrigger(true);

  const glm::vec3 size{kArmLength, kArmThickness, kSpan};
  // Half a length inward puts the paddle's wall end on the pivot: it covers 0 to kArmLength on the
  // left, -kArmLength to 0 on the right.
  gf::GameObject* paddle = Node("paddle", &arm->transform(), {inward * 0.5f * kArmLength, 0.0f, 0.0f});
  Shape("face", &paddle->transform(), gf::BoxMesh({{kArmLength, kArmThickness, kDrawn}}),
        Paint("TowerArm", kArmFinish), kDrawnCentre);
  // Kinematic, so the arm's rotation moves the paddle and hits from balls do not.
  paddle->AddComponent<gf::Rigidbody>()->SetIsKinematic(true);
  paddle->AddComponent<gf::BoxCollider>()->SetSize(size);
  auto* push = paddle->AddComponent<ArmColliderProxy>();
  push->Center = &arm->transform();
  push->lenght = kArmLength;
  // Set directly, so RoboticArm's Start skips its search of the children.
  robot->ColliderProxy = push;
  // The extra 0.1 lets the hub stick out 0.05 beyond the paddle at each end.
  Shape("hub", &arm->transform(), gf::CylinderMesh({0.16f, kDrawn + 0.1f, 24}),
        Paint("TowerHub", kHubFinish), kDrawnCentre, kAlongZ);
  return arm;
}
