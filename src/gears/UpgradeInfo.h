// One upgrade track of one world: the grade is the level at which the store offers new gears of
// the track's type. The grade is saved under "{1}_{0}_SAVE_KEY" ({0} the world, {1} the type's
// member name, so world 0's ball track is "Ball_0_SAVE_KEY"), starts at 1 and rises by one per
// Upgrade. Upgrade does not take cash: the caller checks CanUpgarade and pays UpgradePrice.
#pragma once

#include "gears/GearType.h"

#include <cstdint>
#include <string>
#include <string_view>

class UpgradeInfo {
 public:
  static constexpr std::string_view Grade_SAVE_KEY = "{1}_{0}_SAVE_KEY";

  // Reads the saved grade.
  UpgradeInfo(::GearType UpgradeType, int32_t World, int32_t MaxLV);

  // Re-reads the saved grade; a saved value outside 1 ... MaxLV is capped into it.
  void InitGrade();
  int32_t Grade() const { return _Grade; }
  void SetGrade(int32_t value);  // saved at once
  std::string GetGrade_SAVE_KEY() const;

  // Cash from the current grade to the next.
  double UpgradePrice() const;
  bool CanUpgarade() const;
  bool IsReachMax() const { return _Grade >= MaxLV; }
  // One grade up, then SendType::GearUpgradeInfoUp [World, this]. Refused at the maximum.
  void Upgrade();

  const int32_t MaxLV;
  const ::GearType UpgradeType;
  const int32_t World;

 private:
  int32_t _Grade = 1;
};
