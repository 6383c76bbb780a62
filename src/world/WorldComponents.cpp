#include "world/WorldComponents.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "world/PileOfStones_Single.h"
#include "world/PileOfStones_Square.h"
#include "world/PileOfStones_SquareColorMask.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>

namespace {

// A component whose description is malformed stays on the object, empty, so that lookups on it
// log their own errors instead of crashing.
template <class T>
void Register(const std::string& type) {
  gf::TemplateLibrary::Get().RegisterComponent(
      type, [type](gf::GameObject& object, const nlohmann::json& desc) {
        T* component = object.AddComponent<T>();
        try {
          component->Load(desc);
        } catch (const std::exception& e) {
          gf::log::Error("template object {0}: bad {1}: {2}", object.name(), type, e.what());
        }
      });
}

}  // namespace

void RegisterWorldComponents() {
  Register<PileOfStones_Single>("PileOfStones_Single");
  Register<PileOfStones_Square>("PileOfStones_Square");
  Register<PileOfStones_SquareColorMask>("PileOfStones_SquareColorMask");
}
