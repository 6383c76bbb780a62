// Swings its object back and forth between two local rotations (Euler degrees).
#pragma once

#include "animation/PingPongTimer.h"
#include "platform/Component.h"

#include <glm/vec3.hpp>

class Swinging : public gf::Component {
 public:
  float Speed = 1.0f;  // end to end in 1 / Speed seconds
  glm::vec3 StartRotate{0.0f};
  glm::vec3 EndStartRotate{0.0f};
  bool isRandomStart = false;
  PingPongTimer timer;

  void OnEnable() override { timer.Restart(isRandomStart); }
  void Update(float dt) override;
};
