/*
 * Moves the object by its own velocity each frame, without collisions.
 */
#include "animation/PhysicalMoveProxy.h"

#include "platform/Transform.h"

void PhysicalMoveProxy::SetInitVelocity(const glm::vec3& v) {
  InitVelocity = v;
  // Applied at once as well, so a call takes effect in mid-flight.
  velocity_ = v;
}

void PhysicalMoveProxy::Update(float dt) {
  velocity_.y += Gravity * dt;
  gf::Transform& tr = transform();
  if (UseLocal) tr.SetLocalPosition(tr.localPosition() + velocity_ * dt);
  else tr.SetPosition(tr.position() + velocity_ * dt);
}
