/*
 * Update sets the scale from DefaultScale and the pulse's progress, not from the current scale, so
 * error cannot build up.
 */
#include "animation/ScaleAnim.h"

#include "animation/EaseTool.h"
#include "platform/Transform.h"

void ScaleAnim::Awake() { DefaultScale = transform().localScale().x; }

void ScaleAnim::CallAnim() {
  if (!pulse_.running) pulse_.Start();
}

void ScaleAnim::Update(float dt) {
  if (!pulse_.running) return;
  // The finishing frame uses t = 0, which restores the rest scale.
  const float t = pulse_.Advance(dt, AnimTime) ? pulse_.fraction : 0.0f;
  transform().SetLocalScale(glm::vec3(DefaultScale + EaseTool::Sinhalf(t) * ScaleExpend));
}

// A pooled object must not come back half swollen.
void ScaleAnim::OnDisable() {
  if (!pulse_.running) return;
  pulse_.Stop();
  transform().SetLocalScale(glm::vec3(DefaultScale));
}
