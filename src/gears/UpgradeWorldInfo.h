// The two upgrade tracks of one world.
#pragma once

#include "gears/UpgradeInfo.h"

#include <cstdint>

// Pairs the income and ball tracks of one world; constructing it reads both saved grades, each
// capped at TrackMaxLV.
class UpgradeWorldInfo {
 public:
  static constexpr int32_t TrackMaxLV = 30;

  explicit UpgradeWorldInfo(int32_t World)
      : IncomeGear(GearType::Income, World, TrackMaxLV),
        BallGear(GearType::Ball, World, TrackMaxLV),
        World(World) {}

  UpgradeInfo IncomeGear;
  UpgradeInfo BallGear;
  const int32_t World;
};
