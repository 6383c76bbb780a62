// A label's attention pulse: CallScaleAnim swells the object and tints its label at once, then
// restores both.
#pragma once

#include "animation/OneShotTimer.h"
#include "platform/Component.h"

#include <glm/vec4.hpp>

namespace gf {
class TextMesh;
}

class TextScaleTipAnim : public gf::Component {
 public:
  float ScaleExpend = 0.2f;
  glm::vec4 ToAnimColor{1.0f, 0.0f, 0.0f, 1.0f};
  float AnimTime = 0.5f;  // seconds

  // Restarts a running pulse.
  void CallScaleAnim();

  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void Show(float t);

  gf::TextMesh* label_ = nullptr;
  float defaultScale_ = 1.0f;
  glm::vec4 initColor_{1.0f};
  OneShotTimer pulse_;
};
