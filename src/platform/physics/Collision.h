// What a component learns about a contact: the other party, where they touch, and how fast they
// meet. Handed to OnCollisionEnter (the first step of a contact) and OnCollisionStay (every later
// step while the two still touch).
#pragma once

#include <glm/vec3.hpp>

namespace gf {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  GameObject* gameObject = nullptr;  // the other object
  Collider* collider = nullptr;      // the other object's collider
  Rigidbody* rigidbody = nullptr;    // the other object's body; nullptr for a static collider
  glm::vec3 point{0.0f};             // world point midway between the two surfaces
  glm::vec3 normal{0.0f};            // unit, from the other object toward this one
  glm::vec3 relativeVelocity{0.0f};  // the other's velocity minus this one's as the step began, units/s
};

}  // namespace gf
