/*
 * Does the wrapping, segment distance and rounding that the cell and direction code builds on.
 */
#include "geometry/AreaTool.h"

#include <glm/geometric.hpp>

#include <cmath>

int32_t AreaTool::GetModCycle(int32_t BaseValue, int32_t Group) {
  const int32_t r = BaseValue % Group;
  // The % operator keeps the sign of BaseValue: -7 % 6 is -1, which becomes 5 here.
  return r < 0 ? r + Group : r;
}

float AreaTool::GetDistanceToLineSegment(glm::vec2 point, glm::vec2 line_start,
                                         glm::vec2 line_end) {
  const glm::vec2 d = line_end - line_start;
  const glm::vec2 f = point - line_start;
  const float lengthSq = glm::dot(d, d);
  if (lengthSq == 0.0f) return glm::length(f);
  // t is the projection's place along the segment. From (0, 0) to (4, 0), the point (6, 0) has t =
  // 1.5, so its distance is 2, measured to the end.
  const float t = glm::dot(f, d) / lengthSq;
  if (t < 0.0f) return glm::length(point - line_start);
  if (t > 1.0f) return glm::length(point - line_end);
  return glm::length(point - (line_start + t * d));
}

int32_t AreaTool::RoundToInt(double value) {
  // nearbyint follows the default rounding mode, which is to nearest with ties to even.
  return static_cast<int32_t>(std::nearbyint(value));
}
