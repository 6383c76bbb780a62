#include "app/GameComponents.h"

#include "animation/AnimationComponents.h"
#include "gears/GearModels.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/ui/UiComponents.h"
#include "tower/TowerComponents.h"
#include "tower/TowerModels.h"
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
  gf::RegisterUiComponents();
  RegisterWorldComponents();
  RegisterAnimationComponents();
  RegisterGearModels();
  RegisterTowerComponents();
  RegisterTowerModels();
  RegisterPlain<LoadingWindow>("LoadingWindow");
}
