/*
 * Scales its object along a curve of the time since it was enabled; OnEnable restarts that time,
 * so a pooled object replays the curve.
 */
#include "props/FxPulse.h"

#include "platform/GameObject.h"

#include <algorithm>

void FxPulse::OnEnable() {
  time = 0.0f;
  transform().SetLocalScale(glm::vec3(ScaleAt(0.0f)));
}

void FxPulse::Update(float dt) {
  time += dt;
  transform().SetLocalScale(glm::vec3(ScaleAt(time)));
}

float FxPulse::ScaleAt(float t) const {
  t -= delay;
  if (t <= 0.0f) return startScale;
  if (t < riseTime) {
    const float u = t / riseTime;
    // Fast at first, then easing in: with the defaults, half the rise gives 0.2 + 0.8 * 0.75 =
    // 0.8.
    return startScale + (peakScale - startScale) * (1.0f - (1.0f - u) * (1.0f - u));
  }
  const float fall = lifeTime - riseTime;
  if (fall <= 0.0f) return 0.0f;
  const float u = std::clamp((t - riseTime) / fall, 0.0f, 1.0f);
  return peakScale * (1.0f - u * u);
}
