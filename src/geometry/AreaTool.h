// Small numeric helpers shared by the square and hexagonal cell tools.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

struct AreaTool {
  // BaseValue modulo Group, in [0, Group) for a positive Group (-1 modulo 6 is 5).
  static int32_t GetModCycle(int32_t BaseValue, int32_t Group);
  // Euclidean distance from point to the segment line_start..line_end (a point when they meet).
  static float GetDistanceToLineSegment(glm::vec2 point, glm::vec2 line_start, glm::vec2 line_end);
  // Nearest integer with ties to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2): how every real
  // coordinate becomes a cell coordinate.
  static int32_t RoundToInt(double value);
};
