/*
 * Keeps one Bullet shape and body per collider and passes changes on to the physics world. Awake
 * builds both; enabling and disabling then attach and detach the same body instead of remaking it.
 * Setters store their value first, so the world or the body reads the new state. The Sync methods
 * record the last pose exchanged with the transform, and SyncedTo compares a later pose with that
 * record to detect a move.
 */
#include "platform/physics/Collider.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace gf {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Awake() {
  shape_ = MakeShape();
  // No motion state: the world syncs transforms itself, once per step, in bulk.
  body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, shape_.get()));
  // ContactEvents casts this pointer back to a Collider to find a body's owner.
  body_->setUserPointer(this);
  if (Rigidbody* rb = gameObject().GetComponent<Rigidbody>()) rb->Bind(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Attach(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Detach(*this); }

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  PhysicsWorld::Get().Refresh(*this);
}

void Collider::SetCollisionLayer(uint32_t layer, uint32_t mask) {
  if (layer_ == layer && mask_ == mask) return;
  layer_ = layer;
  mask_ = mask;
  PhysicsWorld::Get().Refresh(*this);
}

void Collider::SetFriction(float value) {
  friction_ = value;
  ApplyMaterial();
}

void Collider::SetBounciness(float value) {
  bounciness_ = value;
  ApplyMaterial();
}

void Collider::ApplyMaterial() {
  // Before Awake there is no body, so the value stays in its field alone.
  if (!body_) return;
  body_->setFriction(friction_);
  body_->setRestitution(bounciness_);
}

void Collider::RefitShape() {
  if (!shape_) return;  // sizes set before Awake are read when the shape is made
  fittedScale_ = gameObject().transform().lossyScale();
  FitShape(*shape_, fittedScale_);
  if (rigidbody_ != nullptr) rigidbody_->ApplyMass();
  PhysicsWorld::Get().UpdateBounds(*this);
}

void Collider::SyncMatrix(const glm::mat4& pose) {
  syncedPose_ = pose;
  synced_ = Synced::kMatrix;
}

void Collider::SyncParts(const glm::quat& rotation, const glm::vec3& position, const glm::vec3& scale) {
  syncedPose_[0] = glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w);
  syncedPose_[1] = glm::vec4(position, 0.0f);
  syncedPose_[2] = glm::vec4(scale, 0.0f);
  synced_ = Synced::kParts;
}

// The comparison is exact, without tolerance, so the smallest change counts as a move.
bool Collider::SyncedTo(const glm::mat4& pose) const {
  switch (synced_) {
    case Synced::kMatrix: return pose == syncedPose_;
    case Synced::kParts: {
      const glm::vec4& q = syncedPose_[0];
      // glm's constructor takes w first: an identity rotation stored as (0, 0, 0, 1) is read back
      // as quat(1, 0, 0, 0).
      return pose == Transform::LocalMatrix(glm::vec3(syncedPose_[1]), glm::quat(q.w, q.x, q.y, q.z),
                                            glm::vec3(syncedPose_[2]));
    }
    case Synced::kNone: break;
  }
  return false;
}

void Collider::RebuildShape() {
  if (!shape_) return;
  // Held until the function returns, since the body and existing pairs still point at the old
  // shape while the new one takes over.
  std::unique_ptr<btCollisionShape> old = std::move(shape_);
  shape_ = MakeShape();
  body_->setCollisionShape(shape_.get());
  // Re-entering drops the pairs that still point at the old shape.
  if (simulated()) {
    PhysicsWorld::Get().Refresh(*this);
  } else {
    RefitShape();
  }
}

}  // namespace gf
