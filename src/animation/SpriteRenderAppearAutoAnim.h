// Fades the renderer on its object in (Appear) or out (Disappear) over AnimTime, through the
// alpha of its colour.
#pragma once

#include "animation/OneShotTimer.h"
#include "platform/Component.h"

#include <glm/vec4.hpp>

namespace gf {
class MeshRenderer;
}

class SpriteRenderAppearAutoAnim : public gf::Component {
 public:
  bool isAppear = true;   // the direction of the running fade
  float AnimTime = 0.5f;  // seconds
  glm::vec4 DefaultColor{1.0f};  // the renderer's colour when first enabled

  void Appear() { StartFade(true); }
  void Disappear() { StartFade(false); }
  // Fully shown (true) or hidden at once; stops a fade.
  void SetActive(bool b);
  void ToDefault();

  void OnEnable() override;
  void Update(float dt) override;

 private:
  void StartFade(bool appear);
  void SetAlpha(float alpha);

  gf::MeshRenderer* renderer_ = nullptr;
  OneShotTimer fade_;
};
