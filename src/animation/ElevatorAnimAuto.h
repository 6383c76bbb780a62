// Floats its object back and forth between two offsets from where it stood when enabled.
#pragma once

#include "animation/PingPongTimer.h"
#include "platform/Component.h"

#include <glm/vec3.hpp>

class ElevatorAnimAuto : public gf::Component {
 public:
  glm::vec3 LocalStartRange{0.0f};
  glm::vec3 LocalEndRange{0.0f};
  bool isRandomStart = false;
  float Speed = 1.0f;  // end to end in 1 / Speed seconds
  glm::vec3 InitLocal{0.0f};
  PingPongTimer timer;

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
};
