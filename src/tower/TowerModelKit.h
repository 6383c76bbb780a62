// Private to the tower's model factories: the shared model builders (platform/render/ModelKit.h)
// and what only the tower needs besides, so each model reads as a list of its pieces.
#pragma once

#include "platform/render/ModelKit.h"

#include <glm/vec3.hpp>

namespace gf {
class CylinderCollider;
class GameObject;
}  // namespace gf

namespace tower_kit {

using namespace gf::model_kit;  // Finish, Paint, Node, Shape

// Round meshes stand on local y; this turns them into rods along z, facing the camera.
inline constexpr glm::vec3 kAlongZ{90.0f, 0.0f, 0.0f};
// Discs face +y; this turns them toward the camera (−z).
inline constexpr glm::vec3 kFaceCamera{-90.0f, 0.0f, 0.0f};

// Colliders below are shaped while their object is inactive, so each enters the physics world
// once, already in shape, instead of leaving and re-entering it at every setting.

// A static box collider of the given size on the object, spanning the balls' depths when the
// object stands at the tower's depth centre.
void SolidBox(gf::GameObject& object, const glm::vec3& size);
// A static rod along z on the object: radius and full length in world units.
gf::CylinderCollider* Rod(gf::GameObject& object, float radius, float length);

}  // namespace tower_kit
