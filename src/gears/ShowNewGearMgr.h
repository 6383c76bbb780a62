// The highest gear levels a merge has reached, one record per gear type and shared by all
// worlds; a merge that beats its record celebrates the new gear.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "gears/GearType.h"

#include <cstdint>
#include <functional>
#include <string_view>

class ShowNewGearMgr : public Singleton<ShowNewGearMgr> {
 public:
  static constexpr std::string_view MaxGetLevelGear_SAVE_KEY = "MaxGetLevelGear_SAVE_KEY";
  static constexpr std::string_view MaxGetBallGear_SAVE_KEY = "MaxGetBallGear_SAVE_KEY";

  // Opens the reveal of a new record (the window lives above the gears).
  std::function<void(GearType, int32_t)> showNewGear;

  // Reads both records and listens to merges for the rest of the run.
  void Init();
  void InitMsg();
  void ClearMsg() {}

  int32_t MaxGetLevelGear() const { return maxGetLevelGear_; }
  void SetMaxGetLevelGear(int32_t value);  // saved at once
  int32_t MaxGetBallGear() const { return maxGetBallGear_; }
  void SetMaxGetBallGear(int32_t value);  // saved at once
  void InitMaxGetLevelGear();
  void InitMaxGetBallGear();
  static std::string_view GetMaxGetLevelGear_SAVE_KEY() { return MaxGetLevelGear_SAVE_KEY; }
  static std::string_view GetMaxGetBallGear_SAVE_KEY() { return MaxGetBallGear_SAVE_KEY; }

  // obj = [the upgraded gear view].
  void OnMerge(const MsgArgs& obj);

 private:
  int32_t maxGetLevelGear_ = 1;
  int32_t maxGetBallGear_ = 1;
};
