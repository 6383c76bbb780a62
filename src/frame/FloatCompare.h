// Float equality up to rounding: the difference is below a millionth of the larger size, or
// below eight times the smallest positive (subnormal) float for values near zero.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

inline bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                   std::numeric_limits<float>::denorm_min() * 8.0f);
  return std::fabs(b - a) < tolerance;
}
