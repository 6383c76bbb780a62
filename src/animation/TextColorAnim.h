// A one-off colour flash of the label on its object: CallAnim tints it toward ToAnimColor over
// AnimTime, then snaps it back.
#pragma once

#include "animation/OneShotTimer.h"
#include "platform/Component.h"

#include <glm/vec4.hpp>

namespace gf {
class TextMesh;
}

class TextColorAnim : public gf::Component {
 public:
  glm::vec4 ToAnimColor{1.0f, 0.0f, 0.0f, 1.0f};
  float AnimTime = 0.5f;  // seconds
  glm::vec4 InitColor{1.0f};  // the label's colour when first enabled

  // Restarts a running flash.
  void CallAnim();

  void OnEnable() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  gf::TextMesh* label_ = nullptr;
  OneShotTimer flash_;
};
