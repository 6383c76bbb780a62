// The game's one entry point for adverts. A rewarded request pays through an advert removal,
// a ticket, or a watched advert, in that order, within the daily cap of its kind; an
// interstitial request is handed to the advert layer unless adverts are removed, and the
// actions queued with it run when that interstitial closes.
#pragma once

#include "frame/Singleton.h"
#include "monetization/ADType.h"
#include "monetization/ZorSkinADTicket.h"

#include <functional>
#include <vector>

class ZorAdMgr : public Singleton<ZorAdMgr> {
 public:
  // Loads the tickets and subscribes to the advert layer's events.
  void Init();

  // doneCallBack runs exactly when the reward is to be paid (maybe at once, maybe never).
  void ShowRewardAD(ADType adType, std::function<void()> doneCallBack);
  void ShowInterstitialAD(ADType adType, std::function<void()> action = {});
  void SuccessRewardAD();
  // The player may simply try again.
  void FailedRewardAD() {}
  void OnInterClose();
  void InterSucceedShownEvent();
  void OnBannerLoadEvent() {}

  bool IsRewardADReady() const;
  bool IsInterADReady() const;
  bool IsInterADTimeReady() const;
  bool IsBannerADReady() const;
  void ShowBannerAD() {}
  void HideBanner() {}

  ::ZorSkinADTicket ZorSkinADTicket;
  ADType lastADType = ADType::None;
  std::function<void()> rewardDoneCallBack;
  ADType LogIntersitialADType = ADType::None;
  std::vector<std::function<void()>> InterCloseCallBack;
};
