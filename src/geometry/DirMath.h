// Private helpers shared by HexagonDirTool and SquareDirTool: both tools are the same algebra
// over a different number of directions, so they work on direction numbers here.
#pragma once

#include "geometry/CellIndex.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace dirmath {

inline constexpr float kDeg2Rad = 0.017453292f;
inline constexpr float kRad2Deg = 57.29578f;

// (sin a, 0, cos a) with a = dir * perAngle degrees.
glm::vec3 VectorOf(int32_t dir, float perAngle);
// (0, dir * perAngle, 0).
glm::vec3 EulerOf(int32_t dir, float perAngle);
int32_t Rotate(int32_t dir, bool isRight, int32_t times, int32_t dirNum);
int32_t Reverse(int32_t dir, int32_t dirNum);
// The direction number of the vector (dx, dz) in the layout plane, wrapped into [0, dirNum).
int32_t DirOfVector(float dx, float dz, float perAngle, int32_t dirNum);
// round(eulerY / perAngle), not wrapped.
int32_t DirOfRotation(float eulerY, float perAngle);

// `length` steps of step(cell, dir); 0 or less leaves the cell.
template <class Dir, class Step>
CellIndex Walk(CellIndex cell, Dir dir, int32_t length, Step step) {
  for (int32_t i = 0; i < length; ++i) cell = step(cell, dir);
  return cell;
}

}  // namespace dirmath
