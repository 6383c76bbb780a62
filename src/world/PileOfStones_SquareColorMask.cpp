/*
 * Answers which area a cell belongs to by turning two parallel lists into a hash map at the first
 * lookup. Load must therefore run before the first GetColor.
 */
#include "world/PileOfStones_SquareColorMask.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/JsonFields.h"
#include "world/PileOfStones_Square.h"

#include <algorithm>

PileOfStones_Square* PileOfStones_SquareColorMask::Root() const {
  for (const gf::GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    if (auto* square = o->GetComponent<PileOfStones_Square>()) return square;
  }
  return nullptr;
}

int32_t PileOfStones_SquareColorMask::GetColor(CellIndex cell) const {
  // An empty map means it is not built yet, so a mask without cells tries again at each lookup.
  if (colorDic.empty()) BuildColorDic();
  const auto it = colorDic.find(cell);
  if (it != colorDic.end()) return it->second;
  gf::log::Error("不存在Key:{0}", cell);
  return -1;
}

void PileOfStones_SquareColorMask::BuildColorDic() const {
  if (Selects.size() != ColorMask.size()) {
    gf::log::Error("colour mask {0}: {1} cells for {2} area numbers", gameObject().name(),
                   Selects.size(), ColorMask.size());
  }
  const size_t n = std::min(Selects.size(), ColorMask.size());
  for (size_t i = 0; i < n; ++i) {
    // emplace leaves an existing entry alone: a cell listed with area 2 and later with area 4
    // stays in area 2.
    if (!colorDic.emplace(Selects[i], ColorMask[i]).second) {
      gf::log::Error("colour mask {0}: cell {1} listed twice, keeping area {2}",
                     gameObject().name(), Selects[i], colorDic[Selects[i]]);
    }
  }
}

void PileOfStones_SquareColorMask::Load(const nlohmann::json& desc) {
  Selects = gf::json_fields::List<CellIndex>(desc, "Selects");
  ColorMask = gf::json_fields::List<int32_t>(desc, "ColorMask");
}
