// What stands behind the machine: the gradient the camera clears to, and each world type's
// hall (big turning gears and its own structure) on both sides of the machine and below it,
// far enough back to read as scenery.
#pragma once

#include <glm/vec4.hpp>

namespace gf {
class Camera;
class Transform;
}  // namespace gf

// The backdrop gradient behind the board and the tower.
void PaintBoardBackground(gf::Camera& camera);

// A world type's hall: girders (Foundry), pipes (Copper) or window frames (Glasshouse).
enum class HallStructure { Girders, Pipes, Windows };
struct HallLook {
  const char* name;     // names its materials
  glm::vec4 gear;       // the big gears
  glm::vec4 structure;  // the rest
  HallStructure kind;
};

// Builds the hall under root, from above the board down past the deepest tower.
void BuildHall(const HallLook& look, gf::Transform* root);
