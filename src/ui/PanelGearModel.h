// The gear model a window panel shows: taken from the pool for a type and level, drawn with the
// panel (interface layer) at the panel's hidden placeholder, and handed back to the pool as it
// was taken, so the board gets it in its own shape again.
#pragma once

#include "gears/GearType.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace gf {
class GameObject;
}

class PanelGearModel {
 public:
  // The model is not handed back on destruction: at scene teardown the pool may be gone first.
  // Returns the shown model, then shows the one for (gearType, lv) where placeholder stands.
  gf::GameObject* Take(GearType gearType, int32_t lv, gf::GameObject& placeholder);
  void Return();
  gf::GameObject* model() const { return model_; }

 private:
  gf::GameObject* model_ = nullptr;
  glm::vec3 restPosition_{0.0f};
  glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 restScale_{1.0f};
};

// The layer of an object and everything under it.
void SetLayerRecursively(gf::GameObject& object, int layer);
