// Puts a pooled effect's pieces back where they were authored every time the effect is taken
// again, so that pieces that fly off (PhysicalMoveProxy) start each burst from the centre.
#pragma once

#include "platform/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

class BurstRestart : public gf::Component {
 public:
  // Records the pieces' placement; call once the effect's children are built.
  void Capture();
  void OnEnable() override;

 private:
  struct Placement {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };
  std::vector<Placement> placements_;  // one per direct child, in order
};
