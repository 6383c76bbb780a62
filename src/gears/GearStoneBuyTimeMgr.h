// How many gears the player has bought from the store in each world. The count raises the price
// curve of every later offer. All purchases, of either type, count under the Ball entry, saved
// as "BuyTime_SAVE_KEY_W{0}_T{1}" ({0} the world, {1} the type's member name: W0_TBall).
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "gears/GearType.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class GearStoneBuyTimeMgr : public Singleton<GearStoneBuyTimeMgr> {
 public:
  static constexpr std::string_view BuyTime_SAVE_KEY = "BuyTime_SAVE_KEY_W{0}_T{1}";

  // Start / stop counting SendType::HasBuyOne for the current world.
  void InitMsg();
  void ClearMsg();

  // The world's count shifted for the level, as the price curve takes it (may be negative).
  int32_t GetHasBuyTime(int32_t world, int32_t lv, GearType gearType = GearType::Ball);
  // 0 for level 1, else 3·lv + 7.
  static int32_t OffsetBuyTime(int32_t lv) { return lv == 1 ? 0 : 3 * lv + 7; }
  // One more purchase, saved at once.
  void AddHasBuyTime(int32_t world, GearType gearType = GearType::Ball);
  static std::string GetBuyTime_SAVE_KEY(int32_t world, GearType gearType);

  void OnHasBuyOne(const MsgArgs& obj);

  std::map<int32_t, std::map<GearType, int32_t>> HasBuyTime;

 private:
  // Loaded from the save on first use.
  int32_t& Count(int32_t world, GearType gearType);
};
