/*
 * Gathers the registration calls of the platform and of the game's modules into one function,
 * which Launch::Awake runs before Launch::Start creates the camera and the managers.
 */
#include "app/GameComponents.h"

#include "animation/AnimationComponents.h"
#include "gears/GearModels.h"
#include "localization/LocalizationWindows.h"
#include "monetization/MonetizationComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"
#include "props/PropModels.h"
#include "tower/TowerComponents.h"
#include "tower/TowerModels.h"
#include "ui/GameWindows.h"
#include "ui/UiWindows.h"
#include "world/SceneModels.h"
#include "world/WorldComponents.h"

// A module that adds component types for templates needs its registration call here, since the
// list is written out by hand.
void RegisterGameComponents() {
  gf::RegisterRenderComponents();
  gf::RegisterPhysicsComponents();
  gf::RegisterUiComponents();
  RegisterWorldComponents();
  RegisterAnimationComponents();
  RegisterGearModels();
  RegisterSceneModels();
  RegisterTowerComponents();
  RegisterTowerModels();
  RegisterPropModels();
  RegisterUiWindows();
  RegisterGameWindows();
  RegisterMonetizationComponents();
  RegisterLocalizationWindows();
}
