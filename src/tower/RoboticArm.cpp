/*
 * Drives the swing from one number, AnimRate: the trigger sets InPress, Update raises or lowers
 * the rate, and both angle and paddle push follow from it.
 */
#include "tower/RoboticArm.h"

#include "platform/Transform.h"
#include "tower/ArmColliderProxy.h"
#include "tower/BallContact.h"

#include <algorithm>

void RoboticArm::Start() {
  AnimRate = 0.0f;
  restEuler_ = transform().localEulerAngles();
  StartAngle = restEuler_.z;
  if (ColliderProxy == nullptr) ColliderProxy = gameObject().GetComponentInChildren<ArmColliderProxy>(true);
}

void RoboticArm::OnTriggerEnter(gf::GameObject& other) {
  if (AnimRate <= 0.0f && ball_contact::BallBody(&other) != nullptr) InPress = true;
}

void RoboticArm::Update(float dt) {
  if (InPress) {
    AnimRate += dt * PressPower;
    if (AnimRate >= 1.0f) InPress = false;
  } else {
    AnimRate -= dt * BackPower;
  }
  // At rest the else branch keeps subtracting; without the lower bound the next press would start
  // far below 0.
  AnimRate = std::clamp(AnimRate, 0.0f, 1.0f);
  glm::vec3 euler = restEuler_;
  euler.z = StartAngle + AnimRate * Angle;
  transform().SetLocalEulerAngles(euler);
  if (ColliderProxy != nullptr) ColliderProxy->BaseElasticity = MaxElasticity * AnimRate * 3.0f;
}
