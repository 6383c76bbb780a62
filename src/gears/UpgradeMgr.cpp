/*
 * Finds the current world's upgrade tracks and reads grades from them, so the same call can give
 * another grade once the current world changes.
 */
#include "gears/UpgradeMgr.h"

#include "gears/GearWorldInfoMgr.h"

UpgradeWorldInfo& UpgradeMgr::GetUpgradeInfo() {
  const int32_t world = GearWorldInfoMgr::Instance().CurWorldIndex();
  // The lookup inserts a null pointer for a new world, which marks its tracks as not yet loaded.
  std::unique_ptr<UpgradeWorldInfo>& info = upgradeInfos[world];
  if (info == nullptr) info = std::make_unique<UpgradeWorldInfo>(world);
  return *info;
}

int32_t UpgradeMgr::GetCurLV(GearType gearType) {
  switch (gearType) {
    case GearType::Ball:
      return GetCurBallLV();
    case GearType::Income:
      return GetCurIncomeLV();
  }
  return 1;
}
