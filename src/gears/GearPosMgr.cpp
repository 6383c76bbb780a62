/*
 * Converts between board cells and world positions, and works out which cells are open to gears.
 * Init has to run first, as everything else reads the layout it fetches. Each world type's area
 * mask is read on first use and its cells are grouped by area number; the open list is then joined
 * from those groups and cached until the world type or the number of unlocked areas changes.
 */
#include "gears/GearPosMgr.h"

#include "frame/ObjectPool.h"
#include "gears/Constant.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/Log.h"
#include "world/PileOfStones_Square.h"
#include "world/PileOfStones_SquareColorMask.h"

#include <algorithm>

void GearPosMgr::Init() {
  gf::GameObject* area = ObjectPool::Instance().Get("GearModule", "GearArea", false);
  pileOfStones_Square = area ? area->GetComponent<PileOfStones_Square>() : nullptr;
  if (pileOfStones_Square == nullptr) {
    gf::log::Error("GearPosMgr: the board layout GearModule/GearArea has no square layout");
    return;
  }
  const auto& cells = pileOfStones_Square->Index;
  const int32_t n = std::min(static_cast<int32_t>(cells.size()), pileOfStones_Square->MaxNum());
  for (int32_t i = 0; i < n; ++i) {
    // The first position stays if a cell is listed twice.
    pos.try_emplace(cells[static_cast<size_t>(i)],
                    pileOfStones_Square->GetPileWorldPos(i, glm::vec3(1.0f)));
  }
}

CellIndex GearPosMgr::CenterOfType(int32_t worldType) {
  return worldType == 2 ? CellIndex{3, 1} : CellIndex{2, 1};
}

CellIndex GearPosMgr::Center() const {
  return CenterOfType(Constant::GetWorldType(GearWorldInfoMgr::Instance().CurWorldIndex()));
}

int32_t GearPosMgr::HasUnlockArea() const {
  return GearWorldInfoMgr::Instance().GetCurWorldInfo().HasUnlockGearArea;
}

CellIndex GearPosMgr::GetIndex(glm::vec3 worldPos) const {
  return pileOfStones_Square ? pileOfStones_Square->WorldPos2Index(worldPos) : CellIndex{};
}

glm::vec3 GearPosMgr::Index2Pos(CellIndex index) const {
  const auto it = pos.find(index);
  // An unknown cell yields the origin, which looks like a real position, so check the cell
  // beforehand.
  if (it == pos.end()) return glm::vec3(0.0f);
  return it->second - glm::vec3(0.0f, 0.0f, ModelDepth);
}

bool GearPosMgr::CheckWorldDataInit(int32_t WorldIndex) {
  const int32_t t = Constant::GetWorldType(WorldIndex);
  // A failed lookup is stored as null, so the error is logged once per world type and later calls
  // fail at once. The same holds for a call made before Init: its null stays.
  if (colorMask_DifferendWorld.contains(t)) return colorMask_DifferendWorld[t] != nullptr;
  PileOfStones_SquareColorMask* mask = nullptr;
  if (pileOfStones_Square != nullptr) {
    // Group names count from one: world type 2 reads Groups/GroupW3.
    gf::GameObject* group =
        pileOfStones_Square->gameObject().Find(fmt::format("Groups/GroupW{0}", t + 1));
    mask = group ? group->GetComponent<PileOfStones_SquareColorMask>() : nullptr;
  }
  colorMask_DifferendWorld[t] = mask;
  if (mask == nullptr) {
    gf::log::Error("GearPosMgr: no area mask Groups/GroupW{0}; the board has no open cells", t + 1);
    return false;
  }
  auto& groups = GroupIndex_DifferendWorld[t];
  const CellIndex center = CenterOfType(t);
  for (CellIndex cell : pileOfStones_Square->Index) {
    // The mask colour serves as the area number. The centre cell joins no group, so it can't
    // appear in the open list.
    if (cell != center) groups[mask->GetColor(cell)].push_back(cell);
  }
  return true;
}

const std::vector<CellIndex>& GearPosMgr::AllUnlockPosIndex(int32_t WorldIndex) {
  const int32_t t = Constant::GetWorldType(WorldIndex);
  const int32_t areas = HasUnlockArea();
  // Both keys must match, as either one changes the result. The returned reference is to the
  // shared cache, whose contents a later call may replace.
  if (logUnlockAreaIndex == areas && logWorldType_ == t) return HasUnlockAreaListCache;
  HasUnlockAreaListCache.clear();
  if (CheckWorldDataInit(WorldIndex)) {
    const auto& groups = GroupIndex_DifferendWorld[t];
    // The upper bound is inclusive: with 2 areas unlocked, groups 0, 1 and 2 are open, so area 0
    // is open from the start. Numbers without cells are skipped.
    for (int32_t area = 0; area <= areas; ++area) {
      const auto it = groups.find(area);
      if (it != groups.end()) {
        HasUnlockAreaListCache.insert(HasUnlockAreaListCache.end(), it->second.begin(),
                                      it->second.end());
      }
    }
  }
  logUnlockAreaIndex = areas;
  logWorldType_ = t;
  return HasUnlockAreaListCache;
}

bool GearPosMgr::ContainPos(CellIndex index, int32_t WorldIndex) {
  if (index == Center()) return false;
  const auto& open = AllUnlockPosIndex(WorldIndex);
  return std::find(open.begin(), open.end(), index) != open.end();
}

int32_t GearPosMgr::GetAreaIndex(CellIndex index, int32_t WorldIndex) {
  // This check creates the map entry, and success means the mask is not null, so the dereference
  // below relies on it.
  if (!CheckWorldDataInit(WorldIndex)) return -1;
  return colorMask_DifferendWorld[Constant::GetWorldType(WorldIndex)]->GetColor(index);
}
