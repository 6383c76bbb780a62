#include "tower/CylinderProxy.h"

#include "frame/SoundMgr.h"
#include "platform/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "tower/BallProxy.h"
#include "tower/BallView.h"
#include "tower/CylinderView.h"

#include <glm/geometric.hpp>

void CylinderProxy::OnCollisionEnter(const gf::Collision& collision) {
  if (collision.gameObject == nullptr || cylinderView == nullptr) return;
  const BallProxy* ball = collision.gameObject->GetComponent<BallProxy>();
  if (ball == nullptr || ball->ballView == nullptr || ball->Rigidbody == nullptr) return;
  // Rods lie along z and balls travel at several depths: the push is taken in the plane the
  // balls move in, so its strength does not depend on how far in front of the rod a ball is.
  glm::vec3 direction = collision.gameObject->transform().position() - transform().position();
  direction.z = 0.0f;
  const float length = glm::length(direction);
  direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);
  ball->Rigidbody->AddForce(direction * BaseElasticity, gf::ForceMode::VelocityChange);
  // Read first: the cylinder's prop may take the ball away (a bin, a teleport).
  const int32_t level = ball->ballView->GetLV();
  cylinderView->BeBallCollider(*ball->ballView);
  SoundMgr::PlayHit(level);
}
