/*
 * Update blends from InitColor by the timer's fraction, and both its end and OnDisable write
 * InitColor back.
 */
#include "animation/TextColorAnim.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/TextMesh.h"

#include <glm/common.hpp>

// On enable, not on creation: a template adds the label after or before this behaviour.
void TextColorAnim::OnEnable() {
  // Later enables keep the first InitColor.
  if (label_ != nullptr) return;
  label_ = gameObject().GetComponent<gf::TextMesh>();
  if (label_ == nullptr) {
    gf::log::Warn("TextColorAnim on {0}: no text to colour", gameObject().name());
    return;
  }
  InitColor = label_->color();
}

void TextColorAnim::CallAnim() {
  // Without a label the flash never starts, which is why Update and OnDisable use label_ unchecked
  // once it runs.
  if (label_ != nullptr) flash_.Start();
}

void TextColorAnim::Update(float dt) {
  if (!flash_.running) return;
  const bool running = flash_.Advance(dt, AnimTime);
  label_->SetColor(running ? glm::mix(InitColor, ToAnimColor, flash_.fraction) : InitColor);
}

void TextColorAnim::OnDisable() {
  if (!flash_.running) return;
  flash_.Stop();
  label_->SetColor(InitColor);
}
