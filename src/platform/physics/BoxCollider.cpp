#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <glm/glm.hpp>

namespace gf {

void BoxCollider::SetSize(const glm::vec3& size) {
  if (size == size_) return;
  size_ = size;
  RefitShape();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape() const {
  // Unit half extents, scaled to size: Bullet keeps the margin when it scales.
  return std::make_unique<btBoxShape>(btVector3(1.0f, 1.0f, 1.0f));
}

void BoxCollider::FitShape(btCollisionShape& shape, const glm::vec3& worldScale) const {
  shape.setLocalScaling(ToBt(glm::abs(worldScale) * 0.5f * size_));
}

}  // namespace gf
