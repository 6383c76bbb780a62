// A one-off flash of a mesh: Play tints the object's renderer FlashColor and fades it back to
// its rest tint.
#pragma once

#include "animation/OneShotTimer.h"
#include "platform/Component.h"

#include <glm/vec4.hpp>

namespace gf {
class MeshRenderer;
}

class FlashAnim : public gf::Component {
 public:
  // The tint multiplies the material's colour: above 1 brightens it.
  glm::vec4 FlashColor{2.2f, 2.2f, 2.2f, 1.0f};
  float AnimTime = 0.15f;  // seconds
  glm::vec4 RestColor{1.0f};  // the renderer's tint when created

  // Restarts the fade if a flash runs.
  void Play();
  bool Running() const { return flash_.running; }

  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void SetColor(const glm::vec4& color);

  OneShotTimer flash_;
  gf::MeshRenderer* renderer_ = nullptr;
};
