#include "tower/TowerShape.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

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

// Bumpers stand in the lattice slot beyond a row's outermost rod; arms hang on the walls.
constexpr std::array<TowerObstacle, 10> kObstaclesW1{{
    {Kind::Bumper, 3, -1.0f},
    {Kind::Bumper, 3, 1.0f},
    {Kind::Bumper, 5, -1.0f},
    {Kind::Bumper, 5, 1.0f},
    {Kind::Bumper, 14, -1.0f},
    {Kind::Bumper, 14, 1.0f},
    {Kind::Arm, 22, -1.0f},
    {Kind::Arm, 22, 1.0f},
    {Kind::Arm, 37, -1.0f},
    {Kind::Arm, 37, 1.0f},
}};
constexpr std::array<TowerObstacle, 4> kObstaclesW2{{
    {Kind::Bumper, 3, -1.0f},
    {Kind::Bumper, 3, 1.0f},
    {Kind::Arm, 2, -1.0f},
    {Kind::Arm, 2, 1.0f},
}};
constexpr std::array<TowerObstacle, 4> kObstaclesW3{{
    {Kind::Bumper, 1, -1.0f},
    {Kind::Bumper, 2, 1.0f},
    {Kind::Arm, 4, -1.0f},
    {Kind::Arm, 4, 1.0f},
}};

const std::array<TowerShape, 3> kShapes{{
    {kRowsW1, kObstaclesW1},
    {kRowsW2, kObstaclesW2},
    {kRowsW3, kObstaclesW3},
}};

// Where the slants between two rows' walls start, below the upper row: an inward slant runs
// at 45° under the upper row's outer rods, an outward one is a shallow roof over the lower
// row's outer rods; both keep a lane's width from every rod.
constexpr float kInwardSlantTop = 0.3f;
constexpr float kOutwardRoofTop = 0.1f;
constexpr float kOutwardRoofBottom = 0.35f;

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
  const float centre = (evenLattice == evenCount ? -0.25f : 0.25f) * Spacing;
  for (int32_t i = 0; i < count; ++i) {
    out.push_back(LatticeShift + centre + Spacing * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)));
  }
}

int32_t TowerShape::CountAt(int32_t row) const {
  const auto authored = static_cast<int32_t>(rows.size());
  if (row < authored) return rows[static_cast<size_t>(row)];
  return rows[static_cast<size_t>(authored - 2 + (row - authored) % 2)];
}

bool TowerShape::Has(TowerObstacle::Kind kind, int32_t row, float side) const {
  for (const TowerObstacle& o : obstacles) {
    if (o.kind == kind && o.row == row && o.side * side > 0.0f) return true;
  }
  return false;
}

float TowerShape::BumperX(int32_t row, float side) const {
  std::vector<float> xs;
  RowXs(row, CountAt(row), xs);
  return (side < 0.0f ? xs.front() : xs.back()) + side * Spacing;
}

float TowerShape::OwnWallX(int32_t row, float side) const {
  std::vector<float> xs;
  RowXs(row, CountAt(row), xs);
  float outer = side < 0.0f ? xs.front() : xs.back();
  if (Has(Kind::Bumper, row, side)) outer += side * Spacing;
  float x = outer + side * (CylinderRadius + Lane);
  if (Has(Kind::Arm, row, side)) x += side * ArmLength * std::cos(glm::radians(ArmRest));
  return x;
}

std::vector<float> TowerShape::WallXs(int32_t count, float side) const {
  std::vector<float> walls;
  walls.push_back(OwnWallX(0, side));
  for (int32_t row = 1; row < count; ++row) {
    const float above = walls.back();
    // Above an arm the wall steps in by half a lattice step at most, so that the slant ends
    // clear above the arm's pivot; and a steep step in just before a step out would meet the
    // roof over the wider row in a spike, whose roof would stand into the slant.
    const bool arm = Has(Kind::Arm, row, side);
    const float steep = std::max(side * OwnWallX(row, side), side * above - StepIn);  // |x|-like
    const bool outNext = side * OwnWallX(row + 1, side) > steep + 1e-4f;
    const float most = arm || outNext ? 0.5f * Spacing : StepIn;
    walls.push_back(side * std::max(side * OwnWallX(row, side), side * above - most));
  }
  return walls;
}

float TowerShape::WallX(int32_t row, float side) const { return WallXs(row + 1, side).back(); }

float TowerShape::WallHalfWidth(int32_t row) const {
  return std::max(-WallX(row, -1.0f), WallX(row, 1.0f));
}

std::vector<glm::vec2> TowerShape::WallOutline(float side, int32_t layers) const {
  const std::vector<float> walls = WallXs(layers, side);
  std::vector<glm::vec2> line;
  line.emplace_back(walls.front(), RowY(0) + 0.5f * RowGap);
  for (int32_t row = 0; row + 1 < layers; ++row) {
    const float x = walls[static_cast<size_t>(row)];
    const float next = walls[static_cast<size_t>(row) + 1];
    const float y = RowY(row);
    const float in = side * (x - next);  // > 0: the wall steps inward
    if (in > 1e-4f) {
      line.emplace_back(x, y - kInwardSlantTop);
      line.emplace_back(next, y - kInwardSlantTop - in);
    } else if (in < -1e-4f) {
      line.emplace_back(x, y - kOutwardRoofTop);
      line.emplace_back(next, y - kOutwardRoofBottom);
    }
  }
  line.emplace_back(walls.back(), RowY(layers - 1) - 0.5f * RowGap);
  return line;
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
