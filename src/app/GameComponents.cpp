#include "app/GameComponents.h"

#include "animation/AnimationComponents.h"
#include "gears/GearModels.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/physics/PhysicsComponents.h"
#include "tower/TowerComponents.h"
#include "platform/render/RenderComponents.h"
#include "ui/LoadingWindow.h"
#include "world/WorldComponents.h"

namespace {
template <class T>
void RegisterPlain(const char* type) {
  gf::TemplateLibrary::Get().RegisterComponent(
      type, [](gf::GameObject& object, const nlohmann::json&) { object.AddComponent<T>(); });
}
}  // namespace

void RegisterGameComponents() {
  gf::RegisterRenderComponents();
  gf::RegisterPhysicsComponents();
  RegisterWorldComponents();
  RegisterAnimationComponents();
  RegisterGearModels();
  RegisterTowerComponents();
  RegisterPlain<LoadingWindow>("LoadingWindow");
}
