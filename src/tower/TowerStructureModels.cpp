#include "tower/CylinderShapeBlockData.h"
#include "tower/TowerModelBuilders.h"
#include "tower/TowerModelKit.h"
#include "tower/TowerShape.h"
#include "world/PileOfStones_Single.h"

#include "platform/GameObject.h"
#include "platform/render/MeshBuilders.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace tower_kit;

namespace {

constexpr float kDepth = TowerShape::DepthCentre;
constexpr float kSpan = TowerShape::DepthSpan;
constexpr float kWall = TowerShape::WallThickness;
constexpr float kDeepSolid = 0.8f;
constexpr float kBackZ = TowerShape::VisualBack + 0.06f;  // just behind what is drawn of the rods

// The funnel: from beyond the board's outer columns, under the board's bottom edge, down to the
// first row's walls, so that every ball leaving it meets the first rows.
constexpr float kFunnelTopX = 5.3f;
constexpr float kFunnelTopY = 3.3f;
constexpr float kFunnelThickness = 0.12f;
// Balls kicked across the mouth can climb the far slope; lips at its top keep them in.
constexpr float kLipTopY = 4.9f;

// Light walls and bright rods before a dark back panel, where the glowing balls stand out.
const Finish kWallFinish{{0.46f, 0.55f, 0.74f, 1.0f}, 0.75f, 0.7f};
const Finish kTrimFinish{{0.86f, 0.89f, 0.95f, 1.0f}, 0.85f, 0.85f};
// The back panels in each world type's tone (its board's cabinet), alternating by layer.
const glm::vec4 kPanelColors[3][2] = {
    {{0.25f, 0.31f, 0.45f, 1.0f}, {0.28f, 0.34f, 0.49f, 1.0f}},
    {{0.36f, 0.26f, 0.22f, 1.0f}, {0.40f, 0.29f, 0.25f, 1.0f}},
    {{0.17f, 0.32f, 0.32f, 1.0f}, {0.20f, 0.36f, 0.36f, 1.0f}},
};

std::shared_ptr<gf::Material> PanelPaint(int32_t worldType, int32_t row) {
  const int32_t type = std::clamp(worldType, 0, 2);
  return Paint(fmt::format("TowerPanelW{0}{1}", type + 1, row % 2 == 0 ? "" : "Alt"),
               {kPanelColors[type][row % 2], 0.4f, 0.5f});
}
const Finish kFunnelFinish{{0.98f, 0.74f, 0.20f, 1.0f}, 0.8f, 0.8f};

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

// A slab whose inner face (the balls' side) runs from a to b on the wall of that side, drawn
// thickness deep, solid solidDepth deep outward. Slabs meet at their inner corners; what gapes
// between their ends lies outside, out of reach.
gf::GameObject* WallSlab(const std::string& name, gf::Transform* parent, glm::vec2 a, glm::vec2 b,
                         float side, float thickness, float solidDepth,
                         const std::shared_ptr<gf::Material>& material) {
  const glm::vec2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  const glm::vec2 left = glm::vec2(-d.y, d.x) / length;  // the node's local +y
  const float out = left.x * side > 0.0f ? 1.0f : -1.0f;  // local y of the outer side
  const glm::vec2 mid = 0.5f * (a + b) + 0.5f * solidDepth * out * left;
  gf::GameObject* slab =
      Node(name, parent, {mid.x, mid.y, kDepth}, {0.0f, 0.0f, glm::degrees(std::atan2(d.y, d.x))});
  SolidBox(*slab, {length, solidDepth, kSpan});
  Shape("face", &slab->transform(), gf::BoxMesh({{length, thickness, TowerShape::VisualSpan}}), material,
        {0.0f, -out * 0.5f * (solidDepth - thickness), TowerShape::VisualOffset});
  return slab;
}

// A round joint at each inner corner of a wall line: slabs meeting at an angle leave a seam at
// the corner that a fast ball can slip through. It stands at the corner, pushed out along the
// bisector of the two slabs' outer normals, so it bulges inward by a hair at most.
std::vector<glm::vec2> JointCentres(const std::vector<glm::vec2>& outline, float side, float radius) {
  const auto outward = [side](glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = glm::normalize(b - a);
    const glm::vec2 n{d.y, -d.x};
    return n.x * side < 0.0f ? -n : n;
  };
  std::vector<glm::vec2> centres;
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    if (glm::distance(outline[i - 1], outline[i]) < 1e-3f || glm::distance(outline[i], outline[i + 1]) < 1e-3f) continue;
    const glm::vec2 m = glm::normalize(outward(outline[i - 1], outline[i]) + outward(outline[i], outline[i + 1]));
    centres.push_back(outline[i] + radius * m);
  }
  return centres;
}

void WallJoint(const std::string& name, gf::Transform* parent, glm::vec2 centre, float radius,
               const std::shared_ptr<gf::Material>& material) {
  gf::GameObject* joint = Node(name, parent, {centre.x, centre.y, kDepth});
  Rod(*joint, radius, kSpan);
  Shape("face", &joint->transform(), gf::CylinderMesh({radius, TowerShape::VisualSpan, 16}), material,
        {0.0f, 0.0f, TowerShape::VisualOffset}, kAlongZ);
}

void BuildFunnel(const TowerShape& shape, gf::Transform* parent) {
  gf::GameObject* funnel = Node("Funnel", parent);
  const auto metal = Paint("TowerFunnel", kFunnelFinish);
  const auto wall = Paint("TowerWall", kWallFinish);
  const float mouthY = TowerShape::RowY(0) + 0.5f * TowerShape::RowGap;
  for (float side : {-1.0f, 1.0f}) {
    const char* tag = side < 0.0f ? "L" : "R";
    WallSlab(fmt::format("slope{0}", tag), &funnel->transform(), {shape.WallX(0, side), mouthY},
             {side * kFunnelTopX, kFunnelTopY}, side, kFunnelThickness, kDeepSolid, metal);
    const std::vector<glm::vec2> mouth{{side * kFunnelTopX, kFunnelTopY}, {shape.WallX(0, side), mouthY},
                                       {shape.WallX(0, side), mouthY - 0.5f * TowerShape::RowGap}};
    WallJoint(fmt::format("joint{0}", tag), &funnel->transform(), JointCentres(mouth, side, 0.5f * kWall).front(),
              0.5f * kWall, wall);
    Slab(fmt::format("lip{0}", tag), &funnel->transform(), {side * (kFunnelTopX + 0.5f * kWall), kFunnelTopY - 0.1f},
         {side * (kFunnelTopX + 0.5f * kWall), kLipTopY}, kWall, wall);
  }
}

// How deep a wall segment is solid. A fast ball sinks up to a step's travel (0.3) into a wall
// and must still find the inner face the nearest way out, so walls are solid deep where what
// lies behind them is open: behind a roof over a wider row, and behind a slant that a roof
// follows closely, lies the tower's own inside, so those stay thin.
float SolidDepth(const std::vector<glm::vec2>& outline, size_t i, float side) {
  const glm::vec2 d = outline[i] - outline[i - 1];
  if (std::abs(d.x) < 1e-4f) return kDeepSolid;
  if (side * d.x > 0.0f) return kWall;
  for (size_t j = i + 1; j < outline.size(); ++j) {
    const glm::vec2 next = outline[j] - outline[j - 1];
    if (glm::length(next) < 1e-3f) continue;
    return std::abs(next.x) < 1e-4f && -next.y >= kDeepSolid ? kDeepSolid : kWall;
  }
  return kDeepSolid;
}

struct WallPiece {
  glm::vec2 a;
  glm::vec2 b;
  float solidDepth;
};

// The segments of one side's wall outline that start in one layer, top down. Segments stay
// whole: two slabs butted end to end along a slant leave a seam that a ball can dig into.
std::vector<WallPiece> WallPieces(const std::vector<glm::vec2>& outline, int32_t row, float side) {
  const float top = TowerShape::RowY(row) + 0.5f * TowerShape::RowGap;
  const float bottom = top - TowerShape::RowGap;
  std::vector<WallPiece> pieces;
  for (size_t i = 1; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i - 1];
    const glm::vec2 b = outline[i];
    if (a.y <= top + 1e-4f && a.y > bottom + 1e-4f && glm::distance(a, b) > 1e-3f) {
      pieces.push_back({a, b, SolidDepth(outline, i, side)});
    }
  }
  return pieces;
}

// One layer's side walls, back panel and rail; obstacles of its row go under it too.
gf::GameObject* BuildLayerPiece(const std::vector<glm::vec2> (&outlines)[2], int32_t row, int32_t worldType,
                                gf::Transform* parent) {
  const float y = TowerShape::RowY(row);
  gf::GameObject* layer = Node(fmt::format("layer_{0}", row + 1), parent, {0.0f, y, 0.0f});
  const auto wall = Paint("TowerWall", kWallFinish);
  const auto trim = Paint("TowerTrim", kTrimFinish);
  float reach[2] = {0.0f, 0.0f};
  for (int s = 0; s < 2; ++s) {
    const float side = s == 0 ? -1.0f : 1.0f;
    const auto pieces = WallPieces(outlines[s], row, side);
    const glm::vec2 origin{0.0f, y};
    for (size_t i = 0; i < pieces.size(); ++i) {
      WallSlab(fmt::format("wall{0}_{1}", side < 0.0f ? "L" : "R", i), &layer->transform(),
               pieces[i].a - origin, pieces[i].b - origin, side, kWall, pieces[i].solidDepth, wall);
      reach[s] = std::max({reach[s], side * pieces[i].a.x, side * pieces[i].b.x});
    }
    for (const glm::vec2& c : JointCentres(outlines[s], side, 0.5f * kWall)) {
      const float top = TowerShape::RowY(row) + 0.5f * TowerShape::RowGap;
      if (c.y <= top + 1e-4f && c.y > top - TowerShape::RowGap + 1e-4f) {
        WallJoint(fmt::format("joint{0}", side < 0.0f ? "L" : "R"), &layer->transform(), c - origin, 0.5f * kWall, wall);
      }
    }
    // A bright bolt on the wall's front edge, one per layer: the tower reads as stacked.
    if (!pieces.empty()) {
      Shape(fmt::format("bolt{0}", side < 0.0f ? "L" : "R"), &layer->transform(), gf::CylinderMesh({0.05f, 0.04f, 16}),
            trim, {pieces.front().a.x + side * 0.5f * kWall, pieces.front().a.y - y - 0.1f,
                   TowerShape::VisualFront - 0.02f}, kFaceCamera);
    }
  }
  const float left = -reach[0] - kWall;
  const float right = reach[1] + kWall;
  const float width = right - left;
  const float centre = 0.5f * (left + right);
  Shape("panel", &layer->transform(), gf::BoxMesh({{width, TowerShape::RowGap, 0.1f}}),
        PanelPaint(worldType, row),
        {centre, 0.0f, kBackZ});
  Shape("rail", &layer->transform(), gf::BoxMesh({{width, 0.05f, 0.06f}}), trim,
        {centre, -0.5f * TowerShape::RowGap, kBackZ - 0.06f});
  return layer;
}

void AddObstacle(const TowerShape& shape, const TowerObstacle& obstacle, gf::Transform* layer) {
  switch (obstacle.kind) {
    case TowerObstacle::Kind::Bumper:
      BuildBumper(layer, {shape.BumperX(obstacle.row, obstacle.side), 0.0f, 0.0f});
      break;
    case TowerObstacle::Kind::Arm:
      BuildArm(layer, {shape.WallX(obstacle.row, obstacle.side), 0.0f, 0.0f}, obstacle.side < 0.0f);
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
  BuildFunnel(shape, &root->transform());
  const std::vector<glm::vec2> outlines[2] = {shape.WallOutline(-1.0f, shape.WallLayers()),
                                              shape.WallOutline(1.0f, shape.WallLayers())};
  std::vector<gf::GameObject*> layers;
  for (int32_t row = 0; row < shape.WallLayers(); ++row) {
    gf::GameObject* layer = BuildLayerPiece(outlines, row, worldType, &root->transform());
    layers.push_back(layer);
    for (const TowerObstacle& obstacle : shape.obstacles) {
      if (obstacle.row == row) AddObstacle(shape, obstacle, &layer->transform());
    }
    // Shown from the layer count that first has this row.
    blocks->ShapeBlock.emplace(row + 1, layer);
  }
  BuildTowerFoot(&root->transform(), std::move(layers));
  return root;
}
