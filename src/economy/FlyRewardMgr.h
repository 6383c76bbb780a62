// The flying reward crate's manager: the value of one flying reward, which is also the game's
// reference amount (store price floor, golden egg payout, the free-upgrade advert offer, the
// shop's instant cash), and the saved prop-purchase counter.
#pragma once

#include "frame/Singleton.h"

#include <cstdint>
#include <string_view>

class FlyRewardMgr : public Singleton<FlyRewardMgr> {
 public:
  static constexpr std::string_view HasBuyFlyReward_SAVE_KEY = "HasBuyFlyReward_SAVE_KEY";
  static constexpr int32_t HasBuyFlyReward_Max = 15;
  // A board that earns little still offers this much.
  static constexpr double MinFlyRewardValue = 2000.0;

  // Reads the purchase counter; a saved value outside 1 ... HasBuyFlyReward_Max is capped.
  void Init();

  int32_t HasBuyFlyReward() const { return _HasBuyFlyReward; }
  void SetHasBuyFlyReward(int32_t value);  // saved at once

  // What the board's ball gears earn in 144 seconds of filling, over the current tower's layers
  // (above 10 layers two fewer count); never below MinFlyRewardValue.
  double GetFlyRewardValue();
  static double CalValue(int32_t lv, int32_t CylinederMul, float FillSpeed);

 private:
  int32_t _HasBuyFlyReward = 1;
};
