// Ballistic flight without the physics engine: gravity bends the velocity, the velocity moves
// the object, every frame.
#pragma once

#include "platform/Component.h"

#include <glm/vec3.hpp>

class PhysicalMoveProxy : public gf::Component {
 public:
  glm::vec3 InitVelocity{0.0f};  // units per second; the velocity on every enable
  float Gravity = -9.81f;        // units per second², along y
  bool UseLocal = false;         // move the local position instead of the world one

  // Sets both the initial and the current velocity.
  void SetInitVelocity(const glm::vec3& v);
  const glm::vec3& velocity() const { return velocity_; }

  void OnEnable() override { velocity_ = InitVelocity; }
  void Update(float dt) override;

 private:
  glm::vec3 velocity_{0.0f};
};
