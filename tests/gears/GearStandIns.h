// Tiny stand-ins for the gear model templates of "GearModule/Gear", with the named children the
// gear views look up (first child the turning part), so tests and benchmarks need no art.
#pragma once

#include "animation/FlashAnim.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <fmt/format.h>

namespace gearstandins {

// Creates the object already parented, so the order of calls decides the order of the children.
inline gf::GameObject* Child(gf::GameObject* parent, const char* name) {
  return gf::GameObject::Create(name, &parent->transform());
}

inline gf::GameObject* MakeWheel(gf::GameObject* root) {
  gf::GameObject* wheel = Child(root, "gear-wheel");
  wheel->AddComponent<gf::MeshRenderer>();
  wheel->AddComponent<FlashAnim>();  // as on the game's wheel: the merge flash
  Child(wheel, "gearOutline");
  Child(wheel, "gearMask");
  return wheel;
}

inline gf::GameObject* MakeBallGear(gf::Transform* parent) {
  gf::GameObject* root = gf::GameObject::Create("BallGear", parent);
  // Has to come before the other children, so that the wheel is the root's first child.
  MakeWheel(root);
  gf::GameObject* rate = Child(root, "RateGear");
  Child(rate, "txtNum")->AddComponent<gf::TextMesh>();
  Child(rate, "txtPay")->AddComponent<gf::TextMesh>();
  Child(rate, "Max")->SetActive(false);
  // The inner call makes Ball and the outer one puts SphereMask below it. Each gear gets a
  // material of its own, so changing the fill on one gear leaves the others alone.
  Child(Child(root, "Ball"), "SphereMask")
      ->AddComponent<gf::MeshRenderer>(nullptr, std::make_shared<gf::Material>(
                                                    "SphereMask", gf::ShaderKind::FillMask));
  return root;
}

inline gf::GameObject* MakeIncomeGear(gf::Transform* parent) {
  gf::GameObject* root = gf::GameObject::Create("IncomeGear", parent);
  MakeWheel(root);
  // Sits directly below the root, whereas the ball gear keeps its texts below RateGear.
  Child(root, "txtNum")->AddComponent<gf::TextMesh>();
  return root;
}

inline gf::GameObject* MakeStartGear(gf::Transform* parent) {
  gf::GameObject* root = gf::GameObject::Create("StartGear", parent);
  Child(root, "GearStart");
  return root;
}

// Has to run before a gear model is requested from the library.
inline void Register() {
  auto& library = gf::TemplateLibrary::Get();
  // Levels 1 to 15 get one path for each kind. Ball gears use two digits and income gears do not
  // pad: level 3 is Gear_03 and Gear_Lv3.
  for (int n = 1; n <= 15; ++n) {
    library.RegisterFactory(fmt::format("GearModule/Gear/Gear_{0:02}", n), MakeBallGear);
    library.RegisterFactory(fmt::format("GearModule/Gear/Gear_Lv{0}", n), MakeIncomeGear);
  }
  library.RegisterFactory("GearModule/Gear/GearStart", MakeStartGear);
}

}  // namespace gearstandins
