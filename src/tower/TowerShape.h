// The geometry of each world type's tower: how many cylinders stand in each row (one row per
// layer, rows 1 unit apart from y = 1 down), where the side walls stand, and which rows carry
// bumpers and robotic arms. The tower models and layouts are built from it.
//
// Rows alternate between two lattices 0.8 apart and offset by half a step, so a ball that drops
// through a gap meets a rod of the next row. Every row is centred as closely as its lattice
// allows (0.2 off centre). Balls, rods and walls: a 0.36 ball passes a 0.4 gap, never a
// narrower one, so no gap is left between 0.36 and 0.4 wide.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

struct TowerObstacle {
  enum class Kind { Bumper, ArmLeft, ArmRight };
  Kind kind;
  int32_t row;  // 0 = the first row; the obstacle shows with the layer of that row
  float x;      // bumpers: the centre; arms: ignored (they hang on the walls)
};

struct TowerShape {
  static constexpr float FirstRowY = 1.0f;
  static constexpr float RowGap = 1.0f;
  static constexpr float Spacing = 0.8f;         // between rods of a row
  static constexpr float CylinderRadius = 0.2f;
  static constexpr float BumperRadius = 0.24f;
  static constexpr float WallThickness = 0.2f;
  // Every collider spans the depths balls travel at: −1.1 (dropped), 0 and −0.7 (props).
  static constexpr float DepthCentre = -0.2f;
  static constexpr float DepthSpan = 3.2f;
  // What is drawn of them: from in front of the dropped balls to just behind the deepest ones,
  // so that the tower reads as pegs on a board rather than as long pipes.
  static constexpr float VisualFront = -1.5f;
  static constexpr float VisualBack = 0.4f;
  static constexpr float VisualSpan = VisualBack - VisualFront;
  // The drawn part's centre, relative to an object standing at DepthCentre.
  static constexpr float VisualOffset = 0.5f * (VisualFront + VisualBack) - DepthCentre;
  // Layers past the authored ones that still get side walls.
  static constexpr int32_t ExtraWallLayers = 60;

  std::span<const int32_t> rows;  // cylinders per row, top down
  std::span<const TowerObstacle> obstacles;
  float wallInnerX;  // the inner faces of the side walls stand at ±wallInnerX

  // The shape of world type 0, 1 or 2 (any other value reads as 2, like the tower data).
  static const TowerShape& Of(int32_t worldType);

  static float RowY(int32_t row) { return FirstRowY - RowGap * static_cast<float>(row); }
  // x of the cylinders of a row of count rods, left to right.
  static void RowXs(int32_t row, int32_t count, std::vector<float>& out);
  // Every cylinder position, row by row, left to right: the tower's layout order.
  std::vector<glm::vec3> CylinderPositions() const;
  int32_t WallLayers() const { return static_cast<int32_t>(rows.size()) + ExtraWallLayers; }
  // Cylinders in a row; rows past the authored ones repeat the last two, as the tower does.
  int32_t CountAt(int32_t row) const;
  // Whether the row leaves a wide lane at that wall (side −1 left, +1 right), where a ball
  // hugging the wall would fall past the row: a bump on the wall closes it.
  bool NeedsWallBump(int32_t row, float side) const;
  // A row whose sides belong to its arms.
  bool HasArms(int32_t row) const;
};
