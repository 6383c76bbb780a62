// A round rod centred on its object, its axis along one local axis (the tower's rods lie along z,
// long enough to span every depth a ball travels at).
#pragma once

#include "platform/physics/Collider.h"

namespace gf {

enum class Axis { X, Y, Z };

class CylinderCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  // Full length along the axis.
  float height() const { return height_; }
  void SetHeight(float height);
  Axis axis() const { return axis_; }
  void SetAxis(Axis axis);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape() const override;
  void FitShape(btCollisionShape& shape, const glm::vec3& worldScale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis axis_ = Axis::Y;
};

}  // namespace gf
