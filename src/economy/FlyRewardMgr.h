// The flying reward crate's manager: when a crate comes (45 s after start-up, then 90 s after
// the last crate or claim window is gone, only while the board is shown), what it holds (cash
// eight times in ten, else a prop; always cash when every cylinder holds a prop), what it is
// worth, and the granting of a claim. The crate's value is also the game's reference amount
// (store price floor, golden egg payout, the free-upgrade advert offer, the shop's instant cash).
// The prop price rises with every prop bought for cash; the purchase counter is saved.
#pragma once

#include "economy/FlyRewardType.h"
#include "frame/Singleton.h"
#include "frame/UpdateTimer.h"
#include "persistence/RefEnums.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class FlyRewardMgr : public Singleton<FlyRewardMgr> {
 public:
  static constexpr std::string_view HasBuyFlyReward_SAVE_KEY = "HasBuyFlyReward_SAVE_KEY";
  static constexpr int32_t HasBuyFlyReward_Max = 15;
  static constexpr float FlyrewardCD = 90.0f;     // seconds between crates
  static constexpr float FirstFlyDelay = 45.0f;  // seconds to the first crate
  // A board that earns little still offers this much.
  static constexpr double MinFlyRewardValue = 2000.0;

  // The countdown to the first crate; reads the purchase counter (a saved value outside
  // 1 ... HasBuyFlyReward_Max is capped).
  void Init();
  // Every frame on the board: opens a crate when the countdown fires and none is up.
  void Update();
  void SetUp() {}
  void SetOff() {}
  void InitMsg() {}
  void ClearMsg() {}

  // Draws the crate's contents and opens the crate (through openCrateWindow).
  void OpenFlyReward();
  void RrfreshFlyRewardType();
  FlyRewardType GetFlyType();

  int32_t HasBuyFlyReward() const { return _HasBuyFlyReward; }
  void SetHasBuyFlyReward(int32_t value);  // saved at once

  // What the board's ball gears earn in 144 seconds of filling, over the current tower's layers
  // (above 10 layers two fewer count); never below MinFlyRewardValue.
  double GetFlyRewardValue();
  static double CalValue(int32_t lv, int32_t CylinederMul, float FillSpeed);
  // The prop price at the current value and counter.
  double GetPrice();
  // Fixes the cash value and the prop price of the crate being claimed; returns the value.
  double CalAndLogFlyRewardValue();
  double Price() const { return price; }
  double FlyRewardCoin() const { return flyRewardCoin; }
  bool HasEnoughMoney();
  // Grants the current crate; a prop bought with cash (not isAD) raises the counter.
  void GetFlyReward(bool isAD);
  // The board has no ball gear, so a cash crate would be worth nothing.
  bool isFlyRewordZero();
  // A crate or claim window is gone: the next crate in 90 s.
  void StartReTimeDown();
  // The next draw in 1 s.
  void StartReTimeDown_Force();

  bool HasShowFly = false;
  FlyRewardType flyRewardType = FlyRewardType::Coin;
  PropType curRewardProptype = PropType::Teleport;
  // Opens the crate window; the interface hands it in.
  std::function<void()> openCrateWindow;
  float SecondsToNextCrate() const { return updateTimer.SeeCurTime(); }

  static constexpr std::array<float, 2> Weight{8.0f, 2.0f};
  static constexpr std::array<FlyRewardType, 2> list{FlyRewardType::Coin, FlyRewardType::CylinderProp};

 private:
  int32_t _HasBuyFlyReward = 1;
  UpdateTimer updateTimer{FlyrewardCD};
  double flyRewardCoin = 0.0;
  double price = 0.0;
};
