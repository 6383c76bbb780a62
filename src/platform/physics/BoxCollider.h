// A box centred on its object; size is the full edge lengths in local units.
#pragma once

#include "platform/physics/Collider.h"

namespace gf {

class BoxCollider : public Collider {
 public:
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape() const override;
  void FitShape(btCollisionShape& shape, const glm::vec3& worldScale) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace gf
