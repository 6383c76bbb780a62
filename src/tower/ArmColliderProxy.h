// The paddle of a robotic arm: it pushes a touching ball along its own up direction, hardest
// near the pivot and not at all beyond its length. The arm sets the strength every frame, so a
// paddle at rest pushes nothing.
#pragma once

#include "platform/Component.h"

#include <glm/vec3.hpp>

namespace gf {
class Transform;
}

class ArmColliderProxy : public gf::Component {
 public:
  float BaseElasticity = 3.0f;      // units/s at the pivot; overwritten by the arm each frame
  gf::Transform* Center = nullptr;  // the pivot; the paddle's own place when not set
  float lenght = 1.0f;              // paddle length, world units

  void OnCollisionEnter(const gf::Collision& collision) override;
  // A share of the push on every physics step the ball stays on the paddle.
  void OnCollisionStay(const gf::Collision& collision) override;

  // 1 at the pivot … 0 at the paddle's length and beyond, measured in the balls' plane.
  float Closeness(const glm::vec3& ballPosition) const;

 private:
  void Push(const gf::Collision& collision, float share);
};
