// Advert removal and the daily cap of rewarded adverts. While a removal is in effect
// interstitials are skipped and rewarded adverts pay without being shown; a timed removal
// (Limit) runs out by itself. Capped kinds pay at most MaxRewardPlusCount times a day; the
// counts are saved ("Reward_Plus_" + kind) and return to 0 on every new day.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "monetization/ADType.h"
#include "monetization/RemoveADType.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class NotAdsMgr : public Singleton<NotAdsMgr> {
 public:
  static constexpr std::string_view REMOVE_AD_KEY = "REMOVE_AD_KEY";
  static constexpr std::string_view LimitAD_Days = "LimitAD_Days_KEY";
  static constexpr std::string_view Purchase_AD_TIME = "Purchase_AD_TIME";
  static constexpr std::string_view Reward_Plus_ = "Reward_Plus_";
  static constexpr std::array<ADType, 2> limitRewardADList{ADType::Spin, ADType::FreeUpgrade};
  static constexpr int MaxRewardPlusCount = 10;
  static constexpr float CycleTime = 1.0f;  // seconds between expiry checks
  static constexpr int64_t OneDay = 86400;  // seconds

  // Loads the removal state and listens to RemoveAd and DayGoby.
  void init();
  void InitMsg();
  void ClearMsg();
  // Per frame: lets a timed removal run out.
  void Update(float dt);

  void RemoveAds(RemoveADType type);
  void RemoveAdForever() { RemoveAds(RemoveADType::Plus); }
  void RemoveAdLimitDay(int32_t Day);
  void OnRemoveAD(const MsgArgs& objs);
  // Seconds until a timed removal ends; negative once it has.
  int64_t GetRemainTime() const;
  RemoveADType GetRemoveADType() const { return removeADType; }

  int GetRewardPlusCount(ADType adType) const;
  void AddRewardPlusCount(ADType adType, int addCount);
  bool IsMaxRewardPlusCount(ADType adType) const;
  // Paid adverts left today for a capped kind; 0 for others.
  int GetRemainRemoveADTime(ADType adType) const;
  void ResetRewardPlusCount(const MsgArgs& objs);
  // Whether a rewarded advert of that kind pays without being shown.
  bool IsRemoveRewardAD(ADType type) const;

 private:
  static bool IsLimited(ADType adType);
  static std::string RewardPlusKey(ADType adType);
  void SetRemoveType(RemoveADType type);
  void CheckExpiry();

  RemoveADType removeADType = RemoveADType::None;
  int32_t m_isRemoveAD = 0;
  int32_t m_limitRemoveADDay = 0;
  int64_t m_removeADTime = 0;  // UTC seconds of the last removal
  float timer = 0.0f;
};
