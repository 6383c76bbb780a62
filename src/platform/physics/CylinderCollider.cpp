/*
 * Models a cylinder by letting the Bullet shape class fix the axis and local scaling carry radius
 * and height, so a new size only refits the shape while a new axis builds another.
 */
#include "platform/physics/CylinderCollider.h"

#include "platform/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include <glm/glm.hpp>

namespace gf {

void CylinderCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  RefitShape();
}

void CylinderCollider::SetHeight(float height) {
  if (height == height_) return;
  height_ = height;
  RefitShape();
}

void CylinderCollider::SetAxis(Axis axis) {
  if (axis == axis_) return;
  axis_ = axis;
  RebuildShape();
}

std::unique_ptr<btCollisionShape> CylinderCollider::MakeShape() const {
  // Unit half extents, scaled to size: Bullet keeps the margin when it scales.
  const btVector3 unit(1.0f, 1.0f, 1.0f);
  switch (axis_) {
    case Axis::X: return std::make_unique<btCylinderShapeX>(unit);
    case Axis::Y: return std::make_unique<btCylinderShape>(unit);
    case Axis::Z: return std::make_unique<btCylinderShapeZ>(unit);
  }
  return std::make_unique<btCylinderShape>(unit);
}

// Axis values double as vector indices, so X, Y, Z must stay 0, 1, 2. Radius 0.2, height 3, axis Z
// at scale 2 gives half extents (0.4, 0.4, 3).
void CylinderCollider::FitShape(btCollisionShape& shape, const glm::vec3& worldScale) const {
  glm::vec3 halfExtents(radius_);
  halfExtents[static_cast<int>(axis_)] = 0.5f * height_;
  shape.setLocalScaling(ToBt(glm::abs(worldScale) * halfExtents));
}

}  // namespace gf
