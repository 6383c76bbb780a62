#include "tower/CylinderShapeBlockData.h"
#include "tower/TowerModelBuilders.h"
#include "tower/TowerModelKit.h"
#include "tower/TowerShape.h"
#include "world/PileOfStones_Single.h"

#include "platform/GameObject.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/render/MeshBuilders.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

using namespace tower_kit;

namespace {

constexpr float kDepth = TowerShape::DepthCentre;
constexpr float kSpan = TowerShape::DepthSpan;
constexpr float kWall = TowerShape::WallThickness;
constexpr float kBackZ = TowerShape::VisualBack + 0.06f;  // just behind what is drawn of the rods

// The funnel: from beyond the board's outer columns, under the board's bottom edge, down to a
// mouth just above the first row, narrow enough that every ball leaving it meets the first or
// second row.
constexpr float kFunnelTopX = 5.3f;
constexpr float kFunnelTopY = 3.3f;
constexpr float kMouthX = 1.1f;
constexpr float kMouthY = 1.75f;
constexpr float kFunnelThickness = 0.12f;
// Balls kicked across the mouth can climb the far slope; lips at its top keep them in.
constexpr float kLipTopY = 4.9f;

const Finish kWallFinish{{0.27f, 0.33f, 0.48f, 1.0f}, 0.75f, 0.7f};
const Finish kTrimFinish{{0.86f, 0.89f, 0.95f, 1.0f}, 0.85f, 0.85f};
const Finish kPanelFinish{{0.80f, 0.85f, 0.93f, 1.0f}, 0.15f, 0.4f};
const Finish kPanelAltFinish{{0.74f, 0.80f, 0.90f, 1.0f}, 0.15f, 0.4f};
const Finish kFunnelFinish{{0.98f, 0.74f, 0.20f, 1.0f}, 0.8f, 0.8f};

float FunnelYAt(float absX) {
  return kMouthY + (absX - kMouthX) / (kFunnelTopX - kMouthX) * (kFunnelTopY - kMouthY);
}

// A slab from a to b in the x-y plane, solid over the balls' depths, drawn in finish.
gf::GameObject* Slab(const std::string& name, gf::Transform* parent, glm::vec2 a, glm::vec2 b,
                     float thickness, const std::shared_ptr<gf::Material>& material) {
  const glm::vec2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  const glm::vec2 mid = 0.5f * (a + b);
  gf::GameObject* slab =
      Node(name, parent, {mid.x, mid.y, kDepth}, {0.0f, 0.0f, glm::degrees(std::atan2(d.y, d.x))});
  SolidBox(*slab, {length, thickness, kSpan});
  Shape("face", &slab->transform(), gf::BoxMesh({{length, thickness, TowerShape::VisualSpan}}), material,
        {0.0f, 0.0f, TowerShape::VisualOffset});
  return slab;
}

void BuildFunnel(float wallX, gf::Transform* parent) {
  gf::GameObject* funnel = Node("Funnel", parent);
  const auto metal = Paint("TowerFunnel", kFunnelFinish);
  const auto wall = Paint("TowerWall", kWallFinish);
  const float apronTop = FunnelYAt(wallX + kWall);
  const float apronBottom = TowerShape::RowY(0) + 0.5f * TowerShape::RowGap;
  for (float side : {-1.0f, 1.0f}) {
    const char* tag = side < 0.0f ? "L" : "R";
    Slab(fmt::format("slope{0}", tag), &funnel->transform(), {side * kMouthX, kMouthY},
         {side * kFunnelTopX, kFunnelTopY}, kFunnelThickness, metal);
    Slab(fmt::format("lip{0}", tag), &funnel->transform(), {side * (kFunnelTopX + 0.5f * kWall), kFunnelTopY - 0.1f},
         {side * (kFunnelTopX + 0.5f * kWall), kLipTopY}, kWall, wall);
    // Closes the space under the slope, so that the side walls go on up to the funnel.
    Slab(fmt::format("apron{0}", tag), &funnel->transform(), {side * (wallX + 0.5f * kWall), apronBottom},
         {side * (wallX + 0.5f * kWall), apronTop}, kWall, wall);
  }
}

// A half-rod standing out of a wall at the row's height; it pays nothing.
void WallBump(gf::Transform* wall, float side) {
  gf::GameObject* bump = Node("bump", wall, {-side * 0.5f * kWall, 0.0f, 0.0f});
  auto* rod = bump->AddComponent<gf::CylinderCollider>();
  rod->SetAxis(gf::Axis::Z);
  rod->SetRadius(TowerShape::CylinderRadius);
  rod->SetHeight(kSpan);
  Shape("rod", &bump->transform(), gf::CylinderMesh({TowerShape::CylinderRadius, TowerShape::VisualSpan, 24}),
        Paint("TowerTrim", kTrimFinish), {0.0f, 0.0f, TowerShape::VisualOffset}, kAlongZ);
}

// One layer's side walls, back panel and rail; obstacles of its row go under it too.
gf::GameObject* BuildLayerPiece(const TowerShape& shape, int32_t row, gf::Transform* parent) {
  const float wallX = shape.wallInnerX;
  const float y = TowerShape::RowY(row);
  gf::GameObject* layer = Node(fmt::format("layer_{0}", row + 1), parent, {0.0f, y, 0.0f});
  const auto wall = Paint("TowerWall", kWallFinish);
  const auto trim = Paint("TowerTrim", kTrimFinish);
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (wallX + 0.5f * kWall);
    gf::GameObject* w = Node(side < 0.0f ? "wallL" : "wallR", &layer->transform(), {x, 0.0f, kDepth});
    SolidBox(*w, {kWall, TowerShape::RowGap, kSpan});
    Shape("face", &w->transform(), gf::BoxMesh({{kWall, TowerShape::RowGap, TowerShape::VisualSpan}}),
          wall, {0.0f, 0.0f, TowerShape::VisualOffset});
    if (shape.NeedsWallBump(row, side)) WallBump(&w->transform(), side);
    // A bright bolt strip on the wall's front edge, one per layer: the tower reads as stacked.
    Shape("bolt", &w->transform(), gf::CylinderMesh({0.05f, 0.04f, 16}), trim,
          {0.0f, 0.3f, TowerShape::VisualFront - kDepth - 0.02f}, kFaceCamera);
  }
  const float width = 2.0f * (wallX + kWall);
  Shape("panel", &layer->transform(), gf::BoxMesh({{width, TowerShape::RowGap, 0.1f}}),
        Paint(row % 2 == 0 ? "TowerPanel" : "TowerPanelAlt", row % 2 == 0 ? kPanelFinish : kPanelAltFinish),
        {0.0f, 0.0f, kBackZ});
  Shape("rail", &layer->transform(), gf::BoxMesh({{width, 0.05f, 0.06f}}), trim,
        {0.0f, -0.5f * TowerShape::RowGap, kBackZ - 0.06f});
  return layer;
}

void AddObstacle(const TowerObstacle& obstacle, float wallX, gf::Transform* layer) {
  switch (obstacle.kind) {
    case TowerObstacle::Kind::Bumper:
      BuildBumper(layer, {obstacle.x, 0.0f, 0.0f});
      break;
    case TowerObstacle::Kind::ArmLeft:
      BuildArm(layer, {-wallX, 0.0f, 0.0f}, true);
      break;
    case TowerObstacle::Kind::ArmRight:
      BuildArm(layer, {wallX, 0.0f, 0.0f}, false);
      break;
  }
}

}  // namespace

gf::GameObject* BuildBallArea(int32_t worldType, gf::Transform* parent) {
  gf::GameObject* area = Node(fmt::format("BallAreaW{0}", worldType + 1), parent);
  auto* layout = area->AddComponent<PileOfStones_Single>();
  layout->Template = "item/Cylinder001";
  const std::vector<glm::vec3> positions = TowerShape::Of(worldType).CylinderPositions();
  layout->TranDatas.reserve(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    TransData data;
    data.Name = fmt::format("Cylinder_{0}", i);
    data.LocalPos = positions[i];
    layout->TranDatas.push_back(std::move(data));
  }
  return area;
}

gf::GameObject* BuildLayerObject(int32_t worldType, gf::Transform* parent) {
  const TowerShape& shape = TowerShape::Of(worldType);
  gf::GameObject* root = Node(fmt::format("ObjLayer_W{0}", worldType + 1), parent);
  auto* blocks = root->AddComponent<CylinderShapeBlockData>();
  BuildFunnel(shape.wallInnerX, &root->transform());
  for (int32_t row = 0; row < shape.WallLayers(); ++row) {
    gf::GameObject* layer = BuildLayerPiece(shape, row, &root->transform());
    for (const TowerObstacle& obstacle : shape.obstacles) {
      if (obstacle.row == row) AddObstacle(obstacle, shape.wallInnerX, &layer->transform());
    }
    // Shown from the layer count that first has this row.
    blocks->ShapeBlock.emplace(row + 1, layer);
  }
  return root;
}
