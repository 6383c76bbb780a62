/*
 * Turns ball contacts into pushes: both collision callbacks go through Push, which scales
 * BaseElasticity by Closeness and by the callback's share.
 */
#include "tower/ArmColliderProxy.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "tower/BallContact.h"

#include <algorithm>

float ArmColliderProxy::Closeness(const glm::vec3& ballPosition) const {
  const glm::vec3 pivot = Center != nullptr ? Center->position() : transform().position();
  const float distance = glm::length(ball_contact::Planar(ballPosition - pivot));
  // With a length of 2, a ball 0.5 from the pivot gets 0.75; beyond 2 the clamp stops the push
  // from turning into a pull.
  return std::max(0.0f, 1.0f - distance / lenght);
}

void ArmColliderProxy::Push(const gf::Collision& collision, float share) {
  gf::Rigidbody* ball = ball_contact::BallBody(collision.gameObject);
  if (ball == nullptr) return;
  const glm::vec3 up = transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  const float strength = Closeness(collision.gameObject->transform().position()) * BaseElasticity;
  ball->AddForce(up * strength * share, gf::ForceMode::VelocityChange);
}

void ArmColliderProxy::OnCollisionEnter(const gf::Collision& collision) { Push(collision, 1.0f); }

void ArmColliderProxy::OnCollisionStay(const gf::Collision& collision) {
  // A frame time of 0.02 s gives a share of 0.2.
  Push(collision, gf::time::DeltaTime() * 10.0f);
}
