#include "tower/TowerModelKit.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace tower_kit {

void SolidBox(gf::GameObject& object, const glm::vec3& size) {
  object.AddComponent<gf::BoxCollider>()->SetSize(size);
}

}  // namespace tower_kit
