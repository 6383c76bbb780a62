// A robotic arm on a tower wall: it rests at its authored angle until a ball drops into its
// trigger, then swings up by Angle in 1 / PressPower seconds, flinging the ball with its
// paddle, and falls back in 1 / BackPower seconds. A ball that arrives while it still moves
// does not restart it. It pays nothing.
#pragma once

#include "platform/Component.h"

#include <glm/vec3.hpp>

class ArmColliderProxy;

class RoboticArm : public gf::Component {
 public:
  float Angle = 60.0f;         // degrees of swing at full press (negative: clockwise)
  float PressPower = 12.0f;    // share of the swing per second, going up
  float BackPower = 4.0f;      // share of the swing per second, going back
  float StartAngle = 0.0f;     // rest rotation about z, degrees; read at start
  float MaxElasticity = 6.0f;  // the paddle pushes with up to 3 × this
  ArmColliderProxy* ColliderProxy = nullptr;  // found in the children when not set
  float AnimRate = 0.0f;       // 0 at rest … 1 at full swing
  bool InPress = false;

  void Start() override;
  void Update(float dt) override;
  void OnTriggerEnter(gf::GameObject& other) override;

 private:
  glm::vec3 restEuler_{0.0f};  // x and y stay as authored; read once, not back from the quaternion
};
