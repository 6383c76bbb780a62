// The upgrade tracks of every world, loaded the first time a world's grades are asked for and
// kept for the run. Everything reads the current world's tracks.
#pragma once

#include "frame/Singleton.h"
#include "gears/GearType.h"
#include "gears/UpgradeWorldInfo.h"

#include <cstdint>
#include <map>
#include <memory>

class UpgradeMgr : public Singleton<UpgradeMgr> {
 public:
  // Tracks are loaded on demand; nothing to prepare.
  void Init() {}

  UpgradeWorldInfo& GetUpgradeInfo();
  int32_t GetCurBallLV() { return GetUpgradeInfo().BallGear.Grade(); }
  int32_t GetCurIncomeLV() { return GetUpgradeInfo().IncomeGear.Grade(); }
  // The grade of the track of gearType; 1 for a value that is neither type.
  int32_t GetCurLV(GearType gearType);

  // Kept behind pointers: a track is sent by address with SendType::GearUpgradeInfoUp.
  std::map<int32_t, std::unique_ptr<UpgradeWorldInfo>> upgradeInfos;
};
