/*
 * Turns template JSON into physics components: each registered function adds one component to the
 * object, then passes the JSON fields through its setters. An absent field falls back to the
 * component's current value, so those defaults live in the component classes alone. The three
 * collider functions share one reader for the fields common to all shapes.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/GameObject.h"
#include "platform/JsonFields.h"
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

using namespace json_fields;

void ReadColliderFields(Collider& c, const json& j) {
  c.SetIsTrigger(Value(j, "isTrigger", c.isTrigger()));
  // Layer and mask go in together, so changing both re-enters the world at most once.
  c.SetCollisionLayer(Value(j, "layer", c.layer()), Value(j, "mask", c.mask()));
  c.SetFriction(Value(j, "friction", c.friction()));
  c.SetBounciness(Value(j, "bounciness", c.bounciness()));
}

// Matching is case-sensitive: "Z" logs a warning and gives Y, while a missing axis gives Y
// silently.
Axis AxisField(const json& j) {
  const std::string a = Value<std::string>(j, "axis", "y");
  if (a == "x") return Axis::X;
  if (a == "z") return Axis::Z;
  if (a != "y") log::Warn("cylinder axis \"{0}\" is not x, y or z; using y", a);
  return Axis::Y;
}

void AddRigidbody(GameObject& o, const json& j) {
  auto* rb = o.AddComponent<Rigidbody>();
  rb->SetMass(Value(j, "mass", rb->mass()));
  rb->SetUseGravity(Value(j, "useGravity", rb->useGravity()));
  rb->SetIsKinematic(Value(j, "isKinematic", rb->isKinematic()));
  rb->SetLinearFactor(Vec3(j, "linearFactor", rb->linearFactor()));
}

void AddSphereCollider(GameObject& o, const json& j) {
  auto* c = o.AddComponent<SphereCollider>();
  c->SetRadius(Value(j, "radius", c->radius()));
  ReadColliderFields(*c, j);
}

void AddCylinderCollider(GameObject& o, const json& j) {
  auto* c = o.AddComponent<CylinderCollider>();
  c->SetAxis(AxisField(j));
  c->SetRadius(Value(j, "radius", c->radius()));
  c->SetHeight(Value(j, "height", c->height()));
  ReadColliderFields(*c, j);
}

void AddBoxCollider(GameObject& o, const json& j) {
  auto* c = o.AddComponent<BoxCollider>();
  c->SetSize(Vec3(j, "size", c->size()));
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
