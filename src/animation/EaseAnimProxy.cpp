/*
 * Gathers frame time into fixed steps and sets the local height from the eased fraction at each
 * step, leaving x and z as they are.
 */
#include "animation/EaseAnimProxy.h"

#include "animation/EaseTool.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/TextMesh.h"

void EaseAnimProxy::OnEnable() {
  if (textPro == nullptr) textPro = gameObject().GetComponent<gf::TextMesh>();
  if (textPro == nullptr) {
    gf::log::Warn("EaseAnimProxy on {0}: no text, switched off", gameObject().name());
    SetEnabled(false);
    return;
  }
  timer_ = 0.0f;
  step_ = 1.0f / static_cast<float>(targetFrameRate);
  rate_.GapTimer = 0.0f;
}

void EaseAnimProxy::Update(float dt) {
  if (timer_ >= 1.0f || !rate_.Take(dt, step_, true)) return;
  // At 30 steps per second and an AnimTime of 0.5, each step adds 1/15.
  timer_ += step_ / AnimTime;
  glm::vec3 p = transform().localPosition();
  p.y = EaseTool::GetEase(PosEaseType, timer_) * YOffset;
  transform().SetLocalPosition(p);
}
