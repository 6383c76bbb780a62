// The few builders every code-built model is made of: a material from a finish, an empty node,
// and a node that draws a mesh. Models built from them read as lists of their pieces:
//
//   const Finish steel{{0.84f, 0.87f, 0.92f, 1.0f}, 0.9f, 0.85f};
//   Shape("rod", parent, CylinderMesh({0.1f, 2.0f, 24}), Paint("Steel", steel), {0, 1, 0});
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

namespace gf::model_kit {

// How a surface looks; the defaults are a bright, fairly polished metal.
struct Finish {
  glm::vec4 color{1.0f};   // linear RGBA; alpha below 1 draws see-through
  float metallic = 0.7f;   // 0 plastic … 1 bare metal
  float smoothness = 0.75f;  // 0 matte … 1 mirror
  float glow = 0.0f;       // share of the colour added as emission, usually 0 … 0.5
};

// The shared material of that name with the finish applied; made once per name, so every
// object painted with it draws in one batch. Unlit ignores the light (flat overlays, shadows).
std::shared_ptr<Material> Paint(const std::string& name, const Finish& finish, ShaderKind kind);
inline std::shared_ptr<Material> Paint(const std::string& name, const Finish& finish,
                                       bool unlit = false) {
  return Paint(name, finish, unlit ? ShaderKind::Unlit : ShaderKind::Lit);
}

// An empty object at a local position and rotation (Euler degrees).
GameObject* Node(const std::string& name, Transform* parent,
                 const glm::vec3& position = glm::vec3(0.0f),
                 const glm::vec3& euler = glm::vec3(0.0f));
// A node that draws mesh with material.
GameObject* Shape(const std::string& name, Transform* parent, std::shared_ptr<const Mesh> mesh,
                  std::shared_ptr<Material> material, const glm::vec3& position = glm::vec3(0.0f),
                  const glm::vec3& euler = glm::vec3(0.0f));

}  // namespace gf::model_kit
