/*
 * Resolves whatever touches the bumper to a ball body and pushes that body outward from this
 * object's position; anything that yields no ball body is ignored, so it sets off neither kick nor
 * pulse.
 */
#include "tower/JustColliderProxy.h"

#include "animation/ScaleAnim.h"
#include "platform/physics/Rigidbody.h"
#include "tower/BallContact.h"

void JustColliderProxy::Start() {
  if (scaleAnim == nullptr) scaleAnim = gameObject().GetComponentInChildren<ScaleAnim>(true);
}

void JustColliderProxy::OnCollisionEnter(const gf::Collision& collision) {
  gf::Rigidbody* ball = ball_contact::BallBody(collision.gameObject);
  if (ball == nullptr) return;
  const glm::vec3 direction = ball_contact::PlanarDirection(
      transform().position(), collision.gameObject->transform().position());
  ball->AddForce(direction * BaseElasticity, gf::ForceMode::VelocityChange);
  if (scaleAnim != nullptr) scaleAnim->CallAnim();
}
