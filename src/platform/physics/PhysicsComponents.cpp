#include "platform/physics/PhysicsComponents.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <nlohmann/json.hpp>

namespace gf {
namespace {

using nlohmann::json;

template <class T>
T Field(const json& j, const char* key, T fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) return it->get<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (it->is_number()) return it->get<T>();
  } else {
    if (it->is_string()) return it->get<T>();
  }
  log::Warn("physics field \"{0}\" has the wrong type; using the default", key);
  return fallback;
}

glm::vec3 Vec3Field(const json& j, const char* key, glm::vec3 fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
      !(*it)[2].is_number()) {
    log::Warn("physics field \"{0}\" should be a list of 3 numbers; using the default", key);
    return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

void ReadColliderFields(Collider& c, const json& j) {
  c.SetIsTrigger(Field(j, "isTrigger", c.isTrigger()));
  c.SetCollisionLayer(Field(j, "layer", c.layer()), Field(j, "mask", c.mask()));
  c.SetFriction(Field(j, "friction", c.friction()));
  c.SetBounciness(Field(j, "bounciness", c.bounciness()));
}

Axis AxisField(const json& j) {
  const std::string a = Field<std::string>(j, "axis", "y");
  if (a == "x") return Axis::X;
  if (a == "z") return Axis::Z;
  if (a != "y") log::Warn("cylinder axis \"{0}\" is not x, y or z; using y", a);
  return Axis::Y;
}

void AddRigidbody(GameObject& o, const json& j) {
  auto* rb = o.AddComponent<Rigidbody>();
  rb->SetMass(Field(j, "mass", rb->mass()));
  rb->SetUseGravity(Field(j, "useGravity", rb->useGravity()));
  rb->SetIsKinematic(Field(j, "isKinematic", rb->isKinematic()));
  rb->SetLinearFactor(Vec3Field(j, "linearFactor", rb->linearFactor()));
}

void AddSphereCollider(GameObject& o, const json& j) {
  auto* c = o.AddComponent<SphereCollider>();
  c->SetRadius(Field(j, "radius", c->radius()));
  ReadColliderFields(*c, j);
}

void AddCylinderCollider(GameObject& o, const json& j) {
  auto* c = o.AddComponent<CylinderCollider>();
  c->SetAxis(AxisField(j));
  c->SetRadius(Field(j, "radius", c->radius()));
  c->SetHeight(Field(j, "height", c->height()));
  ReadColliderFields(*c, j);
}

void AddBoxCollider(GameObject& o, const json& j) {
  auto* c = o.AddComponent<BoxCollider>();
  c->SetSize(Vec3Field(j, "size", c->size()));
  ReadColliderFields(*c, j);
}

}  // namespace

void RegisterPhysicsComponents() {
  TemplateLibrary& library = TemplateLibrary::Get();
  library.RegisterComponent("Rigidbody", AddRigidbody);
  library.RegisterComponent("SphereCollider", AddSphereCollider);
  library.RegisterComponent("CylinderCollider", AddCylinderCollider);
  library.RegisterComponent("BoxCollider", AddBoxCollider);
}

}  // namespace gf
