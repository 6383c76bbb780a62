// Tiny stand-ins for the tower's templates, with the named children the tower views look up:
// the ball-area layouts "BallModule/BallAreaW1..3" (rows of cylinder positions, the first at
// y = 1 and one unit apart going down), the layer objects, "Cylinder001", the balls,
// "coinCount" and the effects.
#pragma once

#include "animation/EaseAnimProxy.h"
#include "animation/IncomeRecycleProxy.h"
#include "animation/ShockAnimProxy.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TextMesh.h"
#include "tower/CylinderShapeBlockData.h"
#include "tower/TowerModelBuilders.h"
#include "world/PileOfStones_Single.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace towerstandins {

struct Layout {
  int perRow = 12;  // world type 0 grows by 12 per layer, the others by 8
  int rows = 31;
  float spacing = 0.8f;
};

inline gf::GameObject* Child(gf::GameObject* parent, const char* name) {
  return gf::GameObject::Create(name, &parent->transform());
}

// Position i of a layout: rows left to right, alternate rows staggered by half a spacing.
inline glm::vec3 PositionOf(const Layout& layout, int i) {
  const int row = i / layout.perRow;
  const int col = i % layout.perRow;
  const float x = (col - (layout.perRow - 1) / 2.0f) * layout.spacing +
                  (row % 2 == 0 ? 0.0f : layout.spacing / 2.0f);
  return {x, 1.0f - static_cast<float>(row), 0.0f};
}

inline gf::Template::Factory BallArea(Layout layout) {
  return [layout](gf::Transform* parent) {
    gf::GameObject* root = gf::GameObject::Create("BallArea", parent);
    auto* pile = root->AddComponent<PileOfStones_Single>();
    for (int i = 0; i < layout.perRow * layout.rows; ++i) {
      pile->TranDatas.push_back(TransData{"Cylinder001", PositionOf(layout, i)});
    }
    return root;
  };
}

inline gf::GameObject* MakeCylinder(gf::Transform* parent) {
  gf::GameObject* root = gf::GameObject::Create("Cylinder", parent);
  auto* rod = root->AddComponent<gf::CylinderCollider>();
  rod->SetAxis(gf::Axis::Z);
  rod->SetRadius(0.2f);
  rod->SetHeight(3.0f);
  Child(root, "ScoreColumn")->AddComponent<ShockAnimProxy>();
  return root;
}

inline gf::GameObject* MakeBall(gf::Transform* parent) {
  gf::GameObject* root = gf::GameObject::Create("Ball", parent);
  root->AddComponent<gf::SphereCollider>();
  return root;
}

inline gf::GameObject* MakeCoin(gf::Transform* parent) {
  gf::GameObject* root = gf::GameObject::Create("Coin", parent);
  root->AddComponent<IncomeRecycleProxy>();
  gf::GameObject* label = Child(root, "txt");
  label->AddComponent<gf::TextMesh>();
  label->AddComponent<EaseAnimProxy>();
  return root;
}

// Decoration pieces "w4" and "w5", shown from 4 and 5 layers on.
inline gf::GameObject* MakeLayerObject(gf::Transform* parent) {
  gf::GameObject* root = gf::GameObject::Create("Layer", parent);
  Child(root, "w4");
  Child(root, "w5");
  root->AddComponent<CylinderShapeBlockData>()->Load(
      nlohmann::json::parse(R"({"ShapeBlock": {"4": "w4", "5": "w5"}})"));
  return root;
}

inline gf::GameObject* MakeEmpty(gf::Transform* parent) {
  return gf::GameObject::Create("FX", parent);
}

inline void Register(Layout type0 = {}, Layout others = {8, 20, 0.8f}) {
  auto& library = gf::TemplateLibrary::Get();
  library.RegisterFactory("BallModule/BallAreaW1", BallArea(type0));
  library.RegisterFactory("BallModule/BallAreaW2", BallArea(others));
  library.RegisterFactory("BallModule/BallAreaW3", BallArea(others));
  for (int type = 1; type <= 3; ++type) {
    library.RegisterFactory(fmt::format("BallModule/ObjLayer_W{0}", type), MakeLayerObject);
  }
  // The real button: it draws nothing heavy, and its clicks go through the interface toolkit.
  library.RegisterFactory("BallModule/NewFloor", BuildNewFloor);
  library.RegisterFactory("item/Cylinder001", MakeCylinder);
  for (int n = 1; n <= 15; ++n) {
    library.RegisterFactory(fmt::format("BallModule/ball/ball_{0:02}", n), MakeBall);
  }
  library.RegisterFactory("BallModule/ball/ball_rainbow", MakeBall);
  library.RegisterFactory("item/coinCount", MakeCoin);
  for (const char* fx : {"FX/fx_floorUnlock", "FX/PortalFX", "FX/fx_Merge", "FX/fx_Item"}) {
    library.RegisterFactory(fx, MakeEmpty);
  }
}

}  // namespace towerstandins
