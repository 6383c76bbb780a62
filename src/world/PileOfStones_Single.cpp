/*
 * Instantiates one template per placement under Root and copies the stored local position,
 * rotation and scale onto each copy. Load must have filled the placements and the template path
 * first.
 */
#include "world/PileOfStones_Single.h"

#include "platform/GameObject.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Template.h"

#include <nlohmann/json.hpp>

void PileOfStones_Single::Rebuild() {
  const gf::Template* prefab =
      Template.empty() ? nullptr : gf::TemplateLibrary::Get().Find(Template);
  if (prefab == nullptr) {
    gf::log::Error("没有预制体");
    return;
  }
  gf::Transform& root = Root();
  // Children under Root count as copies already placed; a second run would otherwise double them.
  if (root.childCount() > 0) {
    gf::log::Info("孩子不为空，似乎不需要重建");
    return;
  }
  for (const TransData& data : TranDatas) {
    gf::GameObject* copy = prefab->Instantiate(&root);
    gf::Transform& t = copy->transform();
    t.SetLocalPosition(data.LocalPos);
    t.SetLocalEulerAngles(data.LocalRotate);
    t.SetLocalScale(data.LocalScale);
  }
}

void PileOfStones_Single::Load(const nlohmann::json& desc) {
  Template = gf::json_fields::Value(desc, "Template", Template);
  PileOfStones::Load(desc);
}
