// A moving body: put it on an object beside its collider. Dynamic bodies fall under gravity and
// write their pose to the object's transform after each physics step; kinematic bodies follow the
// transform instead and push what they meet. A body whose object is deactivated leaves the world
// with its velocity kept and comes back where the transform then is.
#pragma once

#include "platform/Component.h"

#include <glm/vec3.hpp>

class btRigidBody;

namespace gf {

class Collider;

enum class ForceMode {
  Impulse,         // momentum change, units·kg/s: divided by the mass
  VelocityChange,  // units/s, whatever the mass
};

class Rigidbody : public Component {
 public:
  // kg; at least 1e-4.
  float mass() const { return mass_; }
  void SetMass(float kg);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value);
  // Scales motion per world axis: (1, 1, 0) keeps a body in its depth plane.
  const glm::vec3& linearFactor() const { return linearFactor_; }
  void SetLinearFactor(const glm::vec3& factor);

  // units/s; components the linear factor locks are dropped.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  // radians/s about the world axes.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);
  void AddForce(const glm::vec3& v, ForceMode mode = ForceMode::Impulse);

  Collider* collider() const { return collider_; }

  void Awake() override;

 private:
  friend class Collider;
  friend class PhysicsWorld;
  btRigidBody* body() const;
  void Bind(Collider& collider);
  // Pushes mass, gravity, factor and kinematic flag to the bound body.
  void Configure(const glm::vec3& worldGravity);
  void ApplyMass();
  void Refresh();

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  glm::vec3 linearFactor_{1.0f};
  // Held until a collider gives the body a Bullet twin.
  glm::vec3 pendingVelocity_{0.0f};
  glm::vec3 pendingAngularVelocity_{0.0f};
  Collider* collider_ = nullptr;
};

}  // namespace gf
