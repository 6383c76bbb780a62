/*
 * Adds colliders already in shape: both builders pass their set-up to Shaped, which switches the
 * object off, runs it and puts the earlier state back.
 */
#include "tower/TowerModelKit.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"

namespace tower_kit {

namespace {
template <class Make>
auto Shaped(gf::GameObject& object, Make&& make) {
  const bool active = object.activeSelf();
  object.SetActive(false);
  auto* collider = make();
  // Restores the saved state instead of activating, so an object that came in inactive stays
  // inactive.
  object.SetActive(active);
  return collider;
}
}  // namespace

void SolidBox(gf::GameObject& object, const glm::vec3& size) {
  Shaped(object, [&] {
    auto* box = object.AddComponent<gf::BoxCollider>();
    box->SetSize(size);
    return box;
  });
}

gf::CylinderCollider* Rod(gf::GameObject& object, float radius, float length) {
  return Shaped(object, [&] {
    auto* rod = object.AddComponent<gf::CylinderCollider>();
    rod->SetAxis(gf::Axis::Z);
    rod->SetRadius(radius);
    rod->SetHeight(length);
    return rod;
  });
}

}  // namespace tower_kit
