// The saved boards of all worlds, loaded on first use and kept for the run, together with the
// current world and how far the player has unlocked worlds.
#pragma once

#include "frame/Singleton.h"
#include "gears/GearWorldInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

class GearWorldInfoMgr : public Singleton<GearWorldInfoMgr> {
 public:
  static constexpr int32_t MaxWorld = 10;
  static constexpr std::string_view CurWorldIndex_SAVE_KEY = "CurWorldIndex_SAVE_KEY";
  static constexpr std::string_view HasUnlockWorld_SAVE_KEY = "HasUnlockWorld_SAVE_KEY";

  // Reads the current and the highest unlocked world; values outside 0 ... MaxWorld are capped.
  void Init();

  int32_t CurWorldIndex() const { return curWorldIndex_; }
  void SetCurWorldIndex(int32_t value);  // saved at once
  int32_t HasUnlockWorld() const { return hasUnlockWorld_; }
  void SetHasUnlockWorld(int32_t value);  // saved at once

  GearWorldInfo& GetGearWorldInfo(int32_t WorldIndex);
  GearWorldInfo& GetCurWorldInfo() { return GetGearWorldInfo(CurWorldIndex()); }
  bool isWolrdUnlock(int32_t index) const { return HasUnlockWorld() >= index; }

  void CurWorldAddGear(std::shared_ptr<GearInfo> gearInfo);
  void RemoveGear(CellIndex RemoveIndex);
  void SaveCurWorld();

  // Sends SendType::WorldUnlock with the new highest unlocked world.
  void UnlockNextWorld();
  // Buys the current world's next board area when the cash covers its price: pays, saves,
  // asks for the area's interstitial and sends SendType::AreaUnlock with the new area count.
  void CallUnlockArea();
  // Switch to the next (previous) world, staying within 0 ... MaxWorld.
  void TurnRightWorld() { TurnToWorld(CurWorldIndex() + 1); }
  void TurnLeftWorld() { TurnToWorld(CurWorldIndex() - 1); }

  std::map<int32_t, std::unique_ptr<GearWorldInfo>> GearWorldInfos;

 private:
  void TurnToWorld(int32_t index);

  int32_t curWorldIndex_ = 0;
  int32_t hasUnlockWorld_ = 0;  // world 0 is always open
};
