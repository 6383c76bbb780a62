#include "tower/TowerComponents.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "tower/CylinderShapeBlockData.h"

#include <nlohmann/json.hpp>

#include <exception>

void RegisterTowerComponents() {
  auto& library = gf::TemplateLibrary::Get();
  library.RegisterComponent("CylinderShapeBlockData",
                            [](gf::GameObject& object, const nlohmann::json& desc) {
                              auto* data = object.AddComponent<CylinderShapeBlockData>();
                              try {
                                data->Load(desc);
                              } catch (const std::exception& e) {
                                gf::log::Error("template object {0}: bad CylinderShapeBlockData: {1}",
                                               object.name(), e.what());
                              }
                            });
}
