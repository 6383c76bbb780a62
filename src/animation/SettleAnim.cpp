#include "animation/SettleAnim.h"

#include "animation/EaseTool.h"
#include "platform/Transform.h"

void SettleAnim::Awake() { RestY = transform().localPosition().y; }

void SettleAnim::Play(float yOffset) {
  offset_ = yOffset;
  settle_.Start();
  SetY(RestY + offset_);
}

void SettleAnim::Update(float dt) {
  if (!settle_.running) return;
  if (!settle_.Advance(dt, AnimTime)) {
    SetY(RestY);  // exactly at rest, whatever the curve's last value
    return;
  }
  SetY(RestY + offset_ * (1.0f - EaseTool::GetEase(Ease, settle_.fraction)));
}

// A pooled object must not come back mid-air.
void SettleAnim::OnDisable() {
  if (!settle_.running) return;
  settle_.Stop();
  SetY(RestY);
}

void SettleAnim::SetY(float y) {
  glm::vec3 p = transform().localPosition();
  p.y = y;
  transform().SetLocalPosition(p);
}
