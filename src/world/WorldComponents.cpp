#include "world/WorldComponents.h"

#include "platform/GameObject.h"
#include "platform/Template.h"
#include "world/PileOfStones_Single.h"
#include "world/PileOfStones_Square.h"
#include "world/PileOfStones_SquareColorMask.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// The loaders warn about an unusable field and keep its default; they never throw.
template <class T>
void Register(const std::string& type) {
  gf::TemplateLibrary::Get().RegisterComponent(
      type, [](gf::GameObject& object, const nlohmann::json& desc) {
        object.AddComponent<T>()->Load(desc);
      });
}

}  // namespace

void RegisterWorldComponents() {
  Register<PileOfStones_Single>("PileOfStones_Single");
  Register<PileOfStones_Square>("PileOfStones_Square");
  Register<PileOfStones_SquareColorMask>("PileOfStones_SquareColorMask");
}
