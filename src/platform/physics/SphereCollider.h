// A ball-shaped collider centred on its object. The world radius is the radius times the largest
// axis of the object's world scale.
#pragma once

#include "platform/physics/Collider.h"

namespace gf {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape() const override;
  void FitShape(btCollisionShape& shape, const glm::vec3& worldScale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace gf
