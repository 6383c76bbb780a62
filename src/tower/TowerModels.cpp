/*
 * Fills the template library with model factories and obstacle components. Each factory binds a
 * path to a builder, with the world type or ball number captured where one builder serves several
 * paths. The obstacle behaviours go through RegisterObstacle, which ties JSON keys to float
 * members.
 */
#include "tower/TowerModels.h"

#include "platform/GameObject.h"
#include "platform/JsonFields.h"
#include "platform/Template.h"
#include "tower/ArmColliderProxy.h"
#include "tower/JustColliderProxy.h"
#include "tower/RoboticArm.h"
#include "tower/TowerModelBuilders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr int kBallModels = 15;
constexpr int kWorldTypes = 3;

// Reads a behaviour's float fields from template JSON; a field of the wrong type warns and keeps
// its default.
template <class T>
void RegisterObstacle(const char* type,
                      std::initializer_list<std::pair<const char*, float T::*>> list) {
  // The list's backing array does not outlive the call, but the lambda stays in the library, so it
  // captures a vector copy.
  std::vector<std::pair<const char*, float T::*>> fields(list);
  gf::TemplateLibrary::Get().RegisterComponent(
      type, [fields](gf::GameObject& object, const nlohmann::json& desc) {
        T* behaviour = object.AddComponent<T>();
        for (const auto& [key, member] : fields) {
          // The member's own initial value is the fallback, so defaults are stated only in the
          // class.
          behaviour->*member = gf::json_fields::Value(desc, key, behaviour->*member);
        }
      });
}

}  // namespace

void RegisterTowerModels() {
  auto& library = gf::TemplateLibrary::Get();
  for (int type = 0; type < kWorldTypes; ++type) {
    // Names count from 1 while builders take the type from 0: type 2 registers "BallAreaW3".
    library.RegisterFactory(fmt::format("BallModule/BallAreaW{0}", type + 1),
                            [type](gf::Transform* parent) { return BuildBallArea(type, parent); });
    library.RegisterFactory(fmt::format("BallModule/ObjLayer_W{0}", type + 1),
                            [type](gf::Transform* parent) { return BuildLayerObject(type, parent); });
  }
  for (int n = 1; n <= kBallModels; ++n) {
    // Here name and argument agree: n = 7 registers "ball_07" and builds ball 7.
    library.RegisterFactory(fmt::format("BallModule/ball/ball_{0:02}", n),
                            [n](gf::Transform* parent) { return BuildBall(n, parent); });
  }
  library.RegisterFactory("BallModule/ball/ball_rainbow", BuildRainbowBall);
  library.RegisterFactory("BallModule/NewFloor", BuildNewFloor);
  library.RegisterFactory("item/Cylinder001", BuildCylinder);
  library.RegisterFactory("item/coinCount", BuildCoinCount);
  library.RegisterFactory("FX/fx_floorUnlock", BuildFloorUnlockFx);

  RegisterObstacle<JustColliderProxy>("JustColliderProxy", {{"BaseElasticity", &JustColliderProxy::BaseElasticity}});
  // StartAngle is not listed because Start overwrites it with the object's own z rotation.
  RegisterObstacle<RoboticArm>("RoboticArm", {{"Angle", &RoboticArm::Angle},
                                              {"PressPower", &RoboticArm::PressPower},
                                              {"BackPower", &RoboticArm::BackPower},
                                              {"MaxElasticity", &RoboticArm::MaxElasticity}});
  RegisterObstacle<ArmColliderProxy>("ArmColliderProxy", {{"BaseElasticity", &ArmColliderProxy::BaseElasticity},
                                                          {"lenght", &ArmColliderProxy::lenght}});
}
