/*
 * Reads placements by clamped index and finds the transform that placed objects hang from. Load
 * fills both the list and the root path; an empty list or an unknown path is logged and answered
 * with a fallback.
 */
#include "world/PileOfStones.h"

#include "platform/GameObject.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "world/LayoutJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// With 7 placements, index 9 reads 6 and -2 reads 0. maxNum must be at least 1, as std::clamp
// needs ordered bounds, hence the HasData checks first.
int32_t Clamp(int32_t index, int32_t maxNum) { return std::clamp(index, 0, maxNum - 1); }

}  // namespace

glm::vec3 PileOfStones::GetPileWorldPos(int32_t index, glm::vec3 mul) const {
  if (!HasData()) {
    gf::log::Error("layout {0} has no placements", gameObject().name());
    return glm::vec3(0.0f);
  }
  const TransData& data = TranDatas[static_cast<size_t>(Clamp(index, MaxNum()))];
  // mul applies after the transform, so (1, 1, 0) flattens the world point onto z = 0.
  return transform().TransformPoint(data.LocalPos) * mul;
}

const TransData& PileOfStones::GetTransData(int32_t index) const {
  if (!HasData()) {
    gf::log::Error("layout {0} has no placements", gameObject().name());
    static const TransData empty;
    return empty;
  }
  return TranDatas[static_cast<size_t>(Clamp(index, MaxNum()))];
}

gf::Transform& PileOfStones::Root() const {
  if (rootPath_.empty()) return gameObject().transform();
  if (gf::GameObject* root = gameObject().Find(rootPath_)) return root->transform();
  gf::log::Error("layout {0}: no Root child \"{1}\", using the layout object", gameObject().name(),
                 rootPath_);
  return gameObject().transform();
}

void PileOfStones::Load(const nlohmann::json& desc) {
  rootPath_ = gf::json_fields::Value(desc, "Root", rootPath_);
  TranDatas = gf::json_fields::List<TransData>(desc, "TranDatas");
}
