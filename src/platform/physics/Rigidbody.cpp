/*
 * Bridges a component's motion settings and a Bullet body that is owned by the bound collider, so
 * each access goes through body(), which is null until Bind has run. Setters store their value
 * here first and then push it to the body if there is one, while velocities set earlier wait in
 * the pending fields. Changes that need more than a push go through Refresh, which hands the
 * collider to PhysicsWorld.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace gf {
namespace {
constexpr float kMinMass = 1e-4f;
}  // namespace

void Rigidbody::Awake() {
  if (Collider* c = gameObject().GetComponent<Collider>()) {
    Bind(*c);
    Refresh();  // a static collider becomes this body
  }
}

btRigidBody* Rigidbody::body() const { return collider_ ? collider_->body_.get() : nullptr; }

// Binding the same collider again returns early, so a moving body isn't reset to the pending
// velocities. For a new one, collider_ must be set first, because body() reads through it, and the
// collider must already hold a Bullet body.
void Rigidbody::Bind(Collider& collider) {
  if (collider_ == &collider) return;
  collider_ = &collider;
  body()->setLinearVelocity(ToBt(pendingVelocity_ * linearFactor_));
  body()->setAngularVelocity(ToBt(pendingAngularVelocity_));
}

void Rigidbody::Refresh() {
  if (collider_ != nullptr) PhysicsWorld::Get().Refresh(*collider_);
}

// Needs a bound body, as there is no null check here. The flag matters as well as the zero
// gravity: without it Bullet would give the body the world's gravity when it is added.
void Rigidbody::Configure(const glm::vec3& worldGravity) {
  btRigidBody& b = *body();
  int flags = b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (!useGravity_) flags |= BT_DISABLE_WORLD_GRAVITY;
  b.setFlags(flags);
  b.setGravity(ToBt(useGravity_ ? worldGravity : glm::vec3(0.0f)));
  b.setLinearFactor(ToBt(linearFactor_));
  if (isKinematic_) {
    b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet treats zero mass as immovable by forces. Deactivation is disabled so that a kinematic
    // body keeps following its transform instead of falling asleep.
    b.setMassProps(0.0f, btVector3(0, 0, 0));
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    ApplyMass();
  }
}

void Rigidbody::ApplyMass() {
  btRigidBody* b = body();
  if (b == nullptr || isKinematic_) return;
  btVector3 inertia(0, 0, 0);
  b->getCollisionShape()->calculateLocalInertia(mass_, inertia);
  b->setMassProps(mass_, inertia);
  b->updateInertiaTensor();
}

void Rigidbody::SetMass(float kg) {
  // The floor keeps AddForce's division by mass finite, even for zero or negative input.
  mass_ = std::max(kg, kMinMass);
  ApplyMass();
}

void Rigidbody::SetUseGravity(bool value) {
  if (useGravity_ == value) return;
  useGravity_ = value;
  if (btRigidBody* b = body()) {
    Configure(PhysicsWorld::Get().gravity());
    b->activate(true);
  }
}

void Rigidbody::SetIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  Refresh();
}

void Rigidbody::SetLinearFactor(const glm::vec3& factor) {
  linearFactor_ = factor;
  if (btRigidBody* b = body()) b->setLinearFactor(ToBt(factor));
}

glm::vec3 Rigidbody::velocity() const {
  const btRigidBody* b = body();
  return b ? ToGlm(b->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  btRigidBody* b = body();
  if (b == nullptr) {
    pendingVelocity_ = v;
    return;
  }
  b->setLinearVelocity(ToBt(v * linearFactor_));
  if (!isKinematic_) b->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  const btRigidBody* b = body();
  return b ? ToGlm(b->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  btRigidBody* b = body();
  if (b == nullptr) {
    pendingAngularVelocity_ = w;
    return;
  }
  b->setAngularVelocity(ToBt(w));
  if (!isKinematic_) b->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& v, ForceMode mode) {
  if (isKinematic_) return;
  // With mass 2, an impulse of (4, 0, 0) adds 2 units/s along x. SetVelocity then applies the
  // linear factor and wakes the body.
  const glm::vec3 change = mode == ForceMode::VelocityChange ? v : v / mass_;
  SetVelocity(velocity() + change);
}

}  // namespace gf
