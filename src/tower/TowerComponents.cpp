/*
 * Registers a builder under a type name; when a template uses that name, the builder adds the
 * component and hands it the JSON to load.
 */
#include "tower/TowerComponents.h"

#include "platform/GameObject.h"
#include "platform/Template.h"
#include "tower/CylinderShapeBlockData.h"

#include <nlohmann/json.hpp>

void RegisterTowerComponents() {
  auto& library = gf::TemplateLibrary::Get();
  library.RegisterComponent("CylinderShapeBlockData",
                            [](gf::GameObject& object, const nlohmann::json& desc) {
                              object.AddComponent<CylinderShapeBlockData>()->Load(desc);
                            });
}
