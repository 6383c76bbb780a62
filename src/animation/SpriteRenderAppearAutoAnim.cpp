/*
 * StartFade, SetActive and Update change only the alpha, through SetAlpha, while ToDefault puts
 * back the whole colour recorded on first enable.
 */
#include "animation/SpriteRenderAppearAutoAnim.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"

// On enable, not on creation: a template adds the renderer after or before this behaviour.
void SpriteRenderAppearAutoAnim::OnEnable() {
  // A second enable keeps the first DefaultColor, since the colour may by then carry a half-faded
  // alpha.
  if (renderer_ != nullptr) return;
  renderer_ = gameObject().GetComponent<gf::MeshRenderer>();
  if (renderer_ == nullptr) {
    gf::log::Warn("SpriteRenderAppearAutoAnim on {0}: no renderer to fade", gameObject().name());
    return;
  }
  DefaultColor = renderer_->color();
}

void SpriteRenderAppearAutoAnim::StartFade(bool appear) {
  isAppear = appear;
  SetAlpha(appear ? 0.0f : 1.0f);
  fade_.Start();
}

void SpriteRenderAppearAutoAnim::SetActive(bool b) {
  fade_.Stop();
  SetAlpha(b ? 1.0f : 0.0f);
}

void SpriteRenderAppearAutoAnim::ToDefault() {
  fade_.Stop();
  if (renderer_ != nullptr) renderer_->SetColor(DefaultColor);
}

void SpriteRenderAppearAutoAnim::Update(float dt) {
  if (!fade_.running) return;
  fade_.Advance(dt, AnimTime);
  // The finishing frame forces remaining to 0, so a fade ends at exactly 1 or 0. A quarter into
  // Disappear the alpha is 0.75.
  const float remaining = fade_.running ? 1.0f - fade_.fraction : 0.0f;
  SetAlpha(isAppear ? 1.0f - remaining : remaining);
}

void SpriteRenderAppearAutoAnim::SetAlpha(float alpha) {
  if (renderer_ == nullptr) return;
  glm::vec4 color = renderer_->color();
  color.a = alpha;
  renderer_->SetColor(color);
}
