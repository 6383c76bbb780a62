/*
 * Turns names, finishes and placements into scene objects: Paint fills in a shared material, Node
 * creates and places an object, and Shape adds a MeshRenderer to a Node.
 */
#include "platform/render/ModelKit.h"

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace gf::model_kit {

// The finish is written on each call, so painting a known name again restyles the objects already
// sharing that material.
std::shared_ptr<Material> Paint(const std::string& name, const Finish& finish, ShaderKind kind) {
  auto m = Material::Shared(name, kind);
  m->SetColor("_Color", finish.color);
  m->SetFloat("_Metallic", finish.metallic);
  m->SetFloat("_Smoothness", finish.smoothness);
  if (finish.glow > 0.0f) {
    // Glow scales the colour: 0.8 at glow 0.25 emits 0.2. The product scales alpha as well, hence
    // the explicit 1 below.
    const glm::vec4 glow = finish.color * finish.glow;
    m->SetColor("_EmissionColor", {glow.r, glow.g, glow.b, 1.0f});
  }
  return m;
}

GameObject* Node(const std::string& name, Transform* parent, const glm::vec3& position,
                 const glm::vec3& euler) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalEulerAngles(euler);
  return o;
}

GameObject* Shape(const std::string& name, Transform* parent, std::shared_ptr<const Mesh> mesh,
                  std::shared_ptr<Material> material, const glm::vec3& position,
                  const glm::vec3& euler) {
  GameObject* o = Node(name, parent, position, euler);
  o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

}  // namespace gf::model_kit
