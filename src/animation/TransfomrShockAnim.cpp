/*
 * CallShock sets the phase, Update counts it down to 0 and places x from its sine, and Stop
 * returns x to rest at once.
 */
#include "animation/TransfomrShockAnim.h"

#include "animation/EaseTool.h"
#include "platform/Transform.h"

#include <cmath>

void TransfomrShockAnim::CallShock() {
  if (!Shaking()) phase_ = 2.0f * EaseTool::PI;
}

void TransfomrShockAnim::LogInitLocalX() { InitLocalX = transform().localPosition().x; }

void TransfomrShockAnim::Update(float dt) {
  if (!Shaking()) return;
  float stepTime = dt;
  if (EnableLimit) {
    stepTime = 1.0f / static_cast<float>(targetFrameRate);
    if (!step_.Take(dt, stepTime, false)) return;
  }
  // With AnimTime 0.5 and 60 steps a second each step takes 0.1 radian, so 2π lasts 63 steps.
  phase_ -= 3.0f * (stepTime / AnimTime);
  if (phase_ < 0.0f) phase_ = 0.0f;  // ends exactly at rest
  SetX(InitLocalX + std::sin(phase_) * ShockOffset);
}

void TransfomrShockAnim::OnDisable() { Stop(); }

void TransfomrShockAnim::Stop() {
  phase_ = 0.0f;
  step_.GapTimer = 0.0f;
  SetX(InitLocalX);
}

void TransfomrShockAnim::SetX(float x) {
  glm::vec3 p = transform().localPosition();
  p.x = x;
  transform().SetLocalPosition(p);
}
