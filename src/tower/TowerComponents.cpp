#include "tower/TowerComponents.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "tower/CylinderShapeBlockData.h"
#include "tower/NewFloorButton.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <vector>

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
  library.RegisterComponent("NewFloorButton", [](gf::GameObject& object, const nlohmann::json& desc) {
    auto* button = object.AddComponent<NewFloorButton>();
    try {
      const auto size = desc.value("halfSize", std::vector<float>{});
      if (size.size() == 2) button->halfSize = {size[0], size[1]};
    } catch (const std::exception& e) {
      gf::log::Error("template object {0}: bad NewFloorButton: {1}", object.name(), e.what());
    }
  });
}
