#include "tower/TowerModelKit.h"

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace tower_kit {

std::shared_ptr<gf::Material> Paint(const std::string& name, const Finish& finish, bool unlit) {
  auto m = gf::Material::Shared(name, unlit ? gf::ShaderKind::Unlit : gf::ShaderKind::Lit);
  m->SetColor("_Color", finish.color);
  m->SetFloat("_Metallic", finish.metallic);
  m->SetFloat("_Smoothness", finish.smoothness);
  if (finish.glow > 0.0f) {
    const glm::vec4 glow = finish.color * finish.glow;
    m->SetColor("_EmissionColor", {glow.r, glow.g, glow.b, 1.0f});
  }
  return m;
}

gf::GameObject* Node(const std::string& name, gf::Transform* parent, const glm::vec3& position,
                     const glm::vec3& euler) {
  gf::GameObject* o = gf::GameObject::Create(name, parent);
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalEulerAngles(euler);
  return o;
}

gf::GameObject* Shape(const std::string& name, gf::Transform* parent,
                      std::shared_ptr<const gf::Mesh> mesh, std::shared_ptr<gf::Material> material,
                      const glm::vec3& position, const glm::vec3& euler) {
  gf::GameObject* o = Node(name, parent, position, euler);
  o->AddComponent<gf::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

void SolidBox(gf::GameObject& object, const glm::vec3& size) {
  object.AddComponent<gf::BoxCollider>()->SetSize(size);
}

}  // namespace tower_kit
