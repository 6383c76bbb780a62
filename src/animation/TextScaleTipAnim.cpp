/*
 * Update and OnDisable both draw through Show, which sets scale and tint from one progress value,
 * so the two stay in step and end together.
 */
#include "animation/TextScaleTipAnim.h"

#include "animation/EaseTool.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/TextMesh.h"

#include <glm/common.hpp>

void TextScaleTipAnim::Awake() { defaultScale_ = transform().localScale().x; }

// On enable, not on creation: a template adds the label after or before this behaviour.
void TextScaleTipAnim::OnEnable() {
  if (label_ != nullptr) return;
  label_ = gameObject().GetComponent<gf::TextMesh>();
  if (label_ == nullptr) {
    gf::log::Warn("TextScaleTipAnim on {0}: no text to colour", gameObject().name());
    return;
  }
  initColor_ = label_->color();
}

void TextScaleTipAnim::CallScaleAnim() {
  // Show uses label_ unchecked, so no pulse may start without one.
  if (label_ != nullptr) pulse_.Start();
}

void TextScaleTipAnim::Update(float dt) {
  if (pulse_.running) Show(pulse_.Advance(dt, AnimTime) ? pulse_.fraction : 0.0f);
}

void TextScaleTipAnim::OnDisable() {
  if (!pulse_.running) return;
  pulse_.Stop();
  Show(0.0f);
}

// t = 0 is the rest state.
void TextScaleTipAnim::Show(float t) {
  transform().SetLocalScale(glm::vec3(defaultScale_ + EaseTool::Sinhalf(t) * ScaleExpend));
  // The tint grows evenly with t while the swell follows Sinhalf; halfway, the colour is midway to
  // ToAnimColor.
  label_->SetColor(t > 0.0f ? glm::mix(initColor_, ToAnimColor, t) : initColor_);
}
