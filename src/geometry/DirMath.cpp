/*
 * Converts between direction numbers, vectors and angles, with direction 0 along +z and numbers
 * growing towards +x.
 */
#include "geometry/DirMath.h"

#include "geometry/AreaTool.h"

#include <cmath>

namespace dirmath {

glm::vec3 VectorOf(int32_t dir, float perAngle) {
  const float a = static_cast<float>(dir) * perAngle * kDeg2Rad;
  return {std::sin(a), 0.0f, std::cos(a)};
}

glm::vec3 EulerOf(int32_t dir, float perAngle) {
  return {0.0f, static_cast<float>(dir) * perAngle, 0.0f};
}

int32_t Rotate(int32_t dir, bool isRight, int32_t times, int32_t dirNum) {
  return AreaTool::GetModCycle(isRight ? dir + times : dir - times, dirNum);
}

int32_t Reverse(int32_t dir, int32_t dirNum) {
  // Half a turn is a whole number of directions only when dirNum is even.
  return AreaTool::GetModCycle(dir + dirNum / 2, dirNum);
}

int32_t DirOfVector(float dx, float dz, float perAngle, int32_t dirNum) {
  const float length = std::sqrt(dx * dx + dz * dz);
  if (length > 0.00001f) {
    dx /= length;
    dz /= length;
  } else {
    dx = 0.0f;
    dz = 0.0f;
  }
  // Passing x first measures the angle from +z towards +x; adding 360 then makes negative angles
  // positive. With six directions, 350 degrees gives 5.83, rounds to 6 and wraps to 0.
  float angle = std::atan2(dx, dz) * kRad2Deg;
  angle = std::fmod(angle + 360.0f, 360.0f);
  return AreaTool::GetModCycle(AreaTool::RoundToInt(angle / perAngle), dirNum);
}

int32_t DirOfRotation(float eulerY, float perAngle) {
  return AreaTool::RoundToInt(eulerY / perAngle);
}

}  // namespace dirmath
