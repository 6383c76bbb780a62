// Spins its object at a steady rate about its local axes.
#pragma once

#include "platform/Component.h"

#include <glm/vec3.hpp>

class RotateProxy : public gf::Component {
 public:
  glm::vec3 speed{0.0f};  // degrees per second, per axis
  bool isRandomStart = false;  // start at a random point of 0..3 seconds of turning

  void OnEnable() override;
  void Update(float dt) override;
};
