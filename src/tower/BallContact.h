// What the tower's obstacles need from a contact: the ball's body, if the other party is a ball,
// and directions taken in the plane balls move in (they keep their depth, so a push or a
// distance must not depend on how far in front of a rod a ball travels).
#pragma once

#include "platform/GameObject.h"
#include "platform/physics/Collision.h"
#include "tower/BallProxy.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace ball_contact {

// The body of a live ball touching us, else nullptr.
inline gf::Rigidbody* BallBody(const gf::GameObject* other) {
  if (other == nullptr) return nullptr;
  const BallProxy* ball = other->GetComponent<BallProxy>();
  return ball != nullptr && ball->ballView != nullptr ? ball->Rigidbody : nullptr;
}

inline glm::vec3 Planar(glm::vec3 v) { return {v.x, v.y, 0.0f}; }

// Unit direction from `from` to `to` in the x-y plane; zero when they (nearly) coincide.
inline glm::vec3 PlanarDirection(glm::vec3 from, glm::vec3 to) {
  const glm::vec3 d = Planar(to - from);
  const float length = glm::length(d);
  return length > 1e-5f ? d / length : glm::vec3(0.0f);
}

}  // namespace ball_contact
