/*
 * Works out cylinder positions from a table per world type. SetUp fills the current type's table
 * from its authored layout and must run before GetPos is asked about that type. GetPos reads
 * orders within the table directly and derives later ones from the last two layers;
 * LowestCylinderY and GetPropPos build on it.
 */
#include "tower/CylinderPosMgr.h"

#include "frame/ObjectPool.h"
#include "gears/Constant.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/Log.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "world/PileOfStones.h"

#include <fmt/format.h>

namespace {

int32_t CurWorld() { return GearWorldInfoMgr::Instance().CurWorldIndex(); }

}  // namespace

void CylinderPosMgr::SetUp() {
  const int32_t type = Constant::GetWorldType(CurWorld());
  if (UnlockOrders.contains(type)) return;
  // This creates the entry before the layout is looked up, so a failed type is not tried again;
  // its empty list makes GetPos log an error and return the origin.
  std::vector<glm::vec3>& positions = UnlockOrders[type];
  const std::string name = fmt::format("BallAreaW{0}", type + 1);
  gf::GameObject* area = ObjectPool::Instance().Get("BallModule", name, false);
  PileOfStones* layout = area != nullptr ? area->GetComponent<PileOfStones>() : nullptr;
  if (layout == nullptr) {
    gf::log::Error("{0} has no cylinder layout; the tower of world type {1} stays empty", name,
                   type);
    return;
  }
  // Kept for the run, through world rebuilds.
  area->SetPersistent(true);
  pileOfStones_Hexagons[type] = layout;
  positions.reserve(static_cast<size_t>(layout->MaxNum()));
  for (int32_t i = 0; i < layout->MaxNum(); ++i) {
    positions.push_back(layout->GetPileWorldPos(i, glm::vec3(1.0f)));
  }
}

glm::vec3 CylinderPosMgr::GetPos(int32_t order) { return GetPos(order, CurWorld()); }

glm::vec3 CylinderPosMgr::GetPos(int32_t order, int32_t WorldIndex) {
  const auto found = UnlockOrders.find(Constant::GetWorldType(WorldIndex));
  if (found == UnlockOrders.end() || found->second.empty() || order < 0) {
    gf::log::Error("No position for cylinder {0} of world {1}", order, WorldIndex);
    return glm::vec3(0.0f);
  }
  const std::vector<glm::vec3>& list = found->second;
  const auto s = static_cast<int32_t>(list.size());
  if (order < s) return list[static_cast<size_t>(order)];
  // Extra layer q repeats the second-to-last authored layer when q is even and the last when
  // it is odd, two units lower for every two extra layers.
  const int32_t L =
      CylinderWorldInfoMgr::Instance().GetCylinderWorldInfo(WorldIndex).MulAddOneLayerHacCylinder();
  // With s = 10 and L = 3, order 10 gives n = 1, m = 1 and copies entry 4 two units lower; order
  // 13 gives n = 2, m = 0 and copies entry 7, also two lower; order 16 copies entry 4 again, four
  // lower. This needs the table to end in two layers of L cylinders each.
  const int32_t k = order - s;
  const int32_t n = k / L + 1;
  const int32_t m = n % 2;
  const int32_t source = s - L * (1 + m) + k % L;
  if (source < 0) {
    gf::log::Error("The layout of world {0} is shorter than two extension layers", WorldIndex);
    return glm::vec3(0.0f);
  }
  return list[static_cast<size_t>(source)] - glm::vec3(0.0f, static_cast<float>(n + m), 0.0f);
}

std::optional<float> CylinderPosMgr::LowestCylinderY() {
  const int32_t count = CylinderWorldInfoMgr::Instance().GetCurWorldInfo().HasCylineder();
  if (count <= 0) return std::nullopt;
  // Orders run down the tower from 0, so the last one built is count - 1.
  return GetPos(count - 1).y;
}

glm::vec3 CylinderPosMgr::GetPropPos(int32_t order) { return GetPropPos(order, CurWorld()); }

glm::vec3 CylinderPosMgr::GetPropPos(int32_t order, int32_t WorldIndex) {
  // Front is towards negative z: a cylinder at z = 0 has its prop at -0.7.
  return GetPos(order, WorldIndex) + PropFrontOffset * glm::vec3(0.0f, 0.0f, -1.0f);
}
