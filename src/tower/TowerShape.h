// The geometry of each world type's tower: how many cylinders stand in each row (one row per
// layer, rows 1 unit apart from y = 1 down), which rows carry bumpers and robotic arms, and
// where the side walls run. The tower models and layouts are built from it.
//
// Rows alternate between two lattices 0.8 apart and offset by half a step, so a ball that drops
// through a gap meets a rod of the next row. Every row is centred as closely as its lattice
// allows (0.1 or 0.3 off centre). Rods of 0.16 leave 0.48 gaps: a 0.36 ball passes without
// rattling from rod to rod (each rattle is a new contact and a new push), yet it has little room
// to fall past a row untouched. The walls follow the rows: beside each row's outermost piece
// they leave a 0.45 lane (a ball passes, and no narrower pocket exists where it could rest,
// since a push comes only when a contact begins), and slants lead from one row's walls to the
// next one's: a 45° slant where the wall steps in, a shallow roof where it steps out. Every rod
// keeps a lane's width from every wall.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

struct TowerObstacle {
  enum class Kind { Bumper, Arm };
  Kind kind;
  int32_t row;  // 0 = the first row; the obstacle shows with the layer of that row
  float side;   // −1 left, +1 right: a bumper stands in the lattice slot beyond the row's
                // outermost rod, an arm hangs on that side's wall
};

struct TowerShape {
  static constexpr float FirstRowY = 1.0f;
  static constexpr float RowGap = 1.0f;
  static constexpr float Spacing = 0.8f;  // between rods of a row
  static constexpr float CylinderRadius = 0.16f;
  // The lattices stand off the board's columns (1.4 apart from x = 0) by a quarter of a half
  // step: a ball dropped straight down never meets a rod dead on top, where every push would
  // throw it straight up again.
  static constexpr float LatticeShift = 0.1f;
  // A bumper stands in a rod's slot, so its collider has a rod's radius; its face is drawn larger.
  static constexpr float BumperRadius = CylinderRadius;
  static constexpr float WallThickness = 0.2f;
  static constexpr float Lane = 0.45f;  // between the outermost piece and the wall
  // The most a wall moves inward from one row to the next; a row narrower than that keeps a
  // wider lane, so that the slant stays steep enough to roll off.
  static constexpr float StepIn = 0.8f;
  static constexpr float ArmLength = 1.0f;
  static constexpr float ArmRest = 20.0f;  // degrees the tip hangs below level, so balls roll off
  // Every collider spans the depths balls travel at: −1.4 (dropped), 0 and −0.7 (props).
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
  // The bumper's centre x in the slot beyond the row's outermost rod on that side.
  float BumperX(int32_t row, float side) const;

  // The inner faces of the walls, as a line on each side (−1 left, +1 right) from the funnel's
  // mouth (above the first row) down to below row layers − 1; segment ends are the corners.
  std::vector<glm::vec2> WallOutline(float side, int32_t layers) const;
  // The inner face's x beside a row (at the row's height).
  float WallX(int32_t row, float side) const;
  // The larger of |WallX| over both sides.
  float WallHalfWidth(int32_t row) const;

 private:
  bool Has(TowerObstacle::Kind kind, int32_t row, float side) const;
  // Where the wall would stand beside the row with no neighbour rows to follow.
  float OwnWallX(int32_t row, float side) const;
  // The walls beside rows 0 … count − 1.
  std::vector<float> WallXs(int32_t count, float side) const;
};
