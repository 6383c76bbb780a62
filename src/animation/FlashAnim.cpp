/*
 * Play shows the full flash tint at once and Update fades it; reaching the end or being disabled
 * midway both put RestColor back.
 */
#include "animation/FlashAnim.h"

#include "animation/EaseTool.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

#include <glm/common.hpp>

void FlashAnim::Awake() {
  renderer_ = gameObject().GetComponent<gf::MeshRenderer>();
  if (renderer_ != nullptr) RestColor = renderer_->color();
}

void FlashAnim::Play() {
  flash_.Start();
  SetColor(FlashColor);
}

void FlashAnim::Update(float dt) {
  if (!flash_.running) return;
  if (!flash_.Advance(dt, AnimTime)) {
    SetColor(RestColor);
    return;
  }
  // The fade is fastest at first: at half time OutCubic gives 0.875, taking 2.2 down to 1.15 for a
  // rest of 1.
  SetColor(glm::mix(FlashColor, RestColor, EaseTool::OutCubic(flash_.fraction)));
}

void FlashAnim::OnDisable() {
  if (!flash_.running) return;
  flash_.Stop();
  SetColor(RestColor);
}

void FlashAnim::SetColor(const glm::vec4& color) {
  if (renderer_ != nullptr) renderer_->SetColor(color);
}
