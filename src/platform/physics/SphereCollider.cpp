/*
 * Gives Bullet a sphere whose size is set separately from its creation, so a new radius refits the
 * existing shape.
 */
#include "platform/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace gf {

void SphereCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  RefitShape();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape() const { return std::make_unique<btSphereShape>(1.0f); }

// Mirrored axes count by magnitude: radius 0.5 under scale (1, -3, 2) becomes 1.5.
void SphereCollider::FitShape(btCollisionShape& shape, const glm::vec3& worldScale) const {
  const float s = std::max({std::abs(worldScale.x), std::abs(worldScale.y), std::abs(worldScale.z)});
  static_cast<btSphereShape&>(shape).setUnscaledRadius(radius_ * s);
}

}  // namespace gf
