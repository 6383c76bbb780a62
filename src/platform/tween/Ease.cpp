/*
 * Maps normalised time to eased progress with one closed formula per curve, keeping no state and
 * leaving t unclamped, so callers pass 0 to 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace gf {

float Evaluate(Ease ease, float t) {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      const float u = 1.0f - t;
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    }
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
    // Peaks at about 1.1 near t = 0.58, then settles back to 1.
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f;
      const float u = t - 1.0f;
      return 1.0f + (c1 + 1.0f) * u * u * u + c1 * u * u;
    }
  }
  // Reached only by a value outside the enum, which then runs linearly.
  return t;
}

}  // namespace gf
