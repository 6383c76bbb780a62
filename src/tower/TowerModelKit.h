// Private to the tower's model factories: small builders for parts, shapes, colliders and the
// shared palette, so each model reads as a list of its pieces.
#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace gf {
class GameObject;
class Transform;
}  // namespace gf

namespace tower_kit {

// Round meshes stand on local y; this turns them into rods along z, facing the camera.
inline constexpr glm::vec3 kAlongZ{90.0f, 0.0f, 0.0f};
// Discs face +y; this turns them toward the camera (−z).
inline constexpr glm::vec3 kFaceCamera{-90.0f, 0.0f, 0.0f};

struct Finish {
  glm::vec4 color;
  float metallic = 0.7f;
  float smoothness = 0.75f;
  float glow = 0.0f;  // share of the colour added as emission
};

// A shared lit material (or unlit when unlit is set), made once per name.
std::shared_ptr<gf::Material> Paint(const std::string& name, const Finish& finish,
                                    bool unlit = false);

gf::GameObject* Node(const std::string& name, gf::Transform* parent,
                     const glm::vec3& position = glm::vec3(0.0f),
                     const glm::vec3& euler = glm::vec3(0.0f));
gf::GameObject* Shape(const std::string& name, gf::Transform* parent,
                      std::shared_ptr<const gf::Mesh> mesh, std::shared_ptr<gf::Material> material,
                      const glm::vec3& position = glm::vec3(0.0f),
                      const glm::vec3& euler = glm::vec3(0.0f));
// A static box collider of the given size on the object, spanning the balls' depths when the
// object stands at the tower's depth centre.
void SolidBox(gf::GameObject& object, const glm::vec3& size);

}  // namespace tower_kit
