#include "tower/TowerShape.h"

#include <array>

namespace {

using Kind = TowerObstacle::Kind;

// Rows 1–3 hold the first step of the tower data, every later row one step more; the last two
// rows hold one extension layer each, so that copies of them continue the pattern.
constexpr std::array<int32_t, 41> kRowsW1{2, 3, 4,  5,  6,  4,  7,  9,  10, 8,  8,  11, 12, 9,
                                          6, 12, 12, 9, 8,  12, 12, 8,  2,  11, 12, 9,  9,
                                          12, 12, 8, 9, 12, 12, 9, 10, 12, 12, 5,  8,  12, 12};
constexpr std::array<int32_t, 9> kRowsW2{3, 4, 4, 5, 6, 7, 8, 8, 8};
// The tower data of this type ends on layers of 6 and 7; two authored layers of 8 follow, the
// ones every extra layer copies.
constexpr std::array<int32_t, 10> kRowsW3{3, 4, 4, 5, 4, 5, 6, 7, 8, 8};

// Bumpers sit in the free slots of narrow rows, a full step clear of rods and walls.
constexpr std::array<TowerObstacle, 10> kObstaclesW1{{
    {Kind::Bumper, 3, -3.4f},
    {Kind::Bumper, 3, 3.0f},
    {Kind::Bumper, 5, -2.6f},
    {Kind::Bumper, 5, 3.0f},
    {Kind::Bumper, 14, -3.8f},
    {Kind::Bumper, 14, 3.4f},
    {Kind::ArmLeft, 22, 0.0f},
    {Kind::ArmRight, 22, 0.0f},
    {Kind::ArmLeft, 37, 0.0f},
    {Kind::ArmRight, 37, 0.0f},
}};
constexpr std::array<TowerObstacle, 4> kObstaclesW2{{
    {Kind::Bumper, 0, -2.2f},
    {Kind::Bumper, 0, 2.6f},
    {Kind::ArmLeft, 2, 0.0f},
    {Kind::ArmRight, 2, 0.0f},
}};
constexpr std::array<TowerObstacle, 4> kObstaclesW3{{
    {Kind::Bumper, 1, -2.6f},
    {Kind::Bumper, 2, 2.6f},
    {Kind::ArmLeft, 4, 0.0f},
    {Kind::ArmRight, 4, 0.0f},
}};

// A 0.42 lane beside the outermost rods of the widest rows: wide enough for a ball.
constexpr float kWallLane = 0.42f;

constexpr float WallFor(int32_t widestRow) {
  return TowerShape::Spacing * 0.5f * static_cast<float>(widestRow - 1) + 0.2f +
         TowerShape::CylinderRadius + kWallLane;
}

const std::array<TowerShape, 3> kShapes{{
    {kRowsW1, kObstaclesW1, WallFor(12)},
    {kRowsW2, kObstaclesW2, WallFor(8)},
    {kRowsW3, kObstaclesW3, WallFor(8)},
}};

}  // namespace

const TowerShape& TowerShape::Of(int32_t worldType) {
  return kShapes[worldType == 0 ? 0 : worldType == 1 ? 1 : 2];
}

void TowerShape::RowXs(int32_t row, int32_t count, std::vector<float>& out) {
  out.clear();
  // Even rows use the lattice 0.8 i + 0.2, odd rows 0.8 i − 0.2; a row's centre then falls
  // 0.2 to one side or the other.
  const bool evenLattice = row % 2 == 0;
  const bool evenCount = count % 2 == 0;
  const float centre = evenLattice == evenCount ? -0.2f : 0.2f;
  for (int32_t i = 0; i < count; ++i) {
    out.push_back(centre + Spacing * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)));
  }
}

int32_t TowerShape::CountAt(int32_t row) const {
  const auto authored = static_cast<int32_t>(rows.size());
  if (row < authored) return rows[static_cast<size_t>(row)];
  return rows[static_cast<size_t>(authored - 2 + (row - authored) % 2)];
}

bool TowerShape::NeedsWallBump(int32_t row, float side) const {
  if (HasArms(row)) return false;
  std::vector<float> xs;
  RowXs(row, CountAt(row), xs);
  const float outer = side < 0.0f ? -xs.front() : xs.back();
  // The widest rows leave a 0.42 lane; any wider one gets a bump.
  return wallInnerX - outer - CylinderRadius > kWallLane + 0.1f;
}

bool TowerShape::HasArms(int32_t row) const {
  for (const TowerObstacle& o : obstacles) {
    if (o.row == row && o.kind != TowerObstacle::Kind::Bumper) return true;
  }
  return false;
}

std::vector<glm::vec3> TowerShape::CylinderPositions() const {
  std::vector<glm::vec3> positions;
  std::vector<float> xs;
  for (size_t row = 0; row < rows.size(); ++row) {
    const auto r = static_cast<int32_t>(row);
    RowXs(r, rows[row], xs);
    for (float x : xs) positions.emplace_back(x, RowY(r), 0.0f);
  }
  return positions;
}
