/*
 * Decides how each advert request is answered, using NotAdsMgr for removals and caps,
 * ZorSkinADTicket for the ticket stock and the publisher's service for real adverts. The service
 * answers later through callbacks, so the pending reward, the queued close actions and the last
 * requested kinds are kept as members in between. Init must run before requests, or tickets are
 * not loaded and closing events go unheard.
 */
#include "monetization/ZorAdMgr.h"

#include "monetization/AdTip.h"
#include "monetization/NotAdsMgr.h"
#include "platform/Log.h"
#include "platform/publisher/Publisher.h"

#include <string>

namespace {

gf::AdService& Ads() { return gf::publisher::Ads(); }

}  // namespace

void ZorAdMgr::Init() {
  ZorSkinADTicket.InitSkinADTime();
  Ads().SetEvents({
      .interstitialClosed = [] { ZorAdMgr::Instance().OnInterClose(); },
      .interstitialShown = [] { ZorAdMgr::Instance().InterSucceedShownEvent(); },
      .bannerLoaded = [] { ZorAdMgr::Instance().OnBannerLoadEvent(); },
  });
}

void ZorAdMgr::ShowRewardAD(ADType adType, std::function<void()> doneCallBack) {
  lastADType = adType;
  NotAdsMgr& notAds = NotAdsMgr::Instance();
  if (notAds.IsRemoveRewardAD(adType)) {
    gf::log::Info("Skip RewardAD! IsRemoveAD_{0}", gf::EnumName(notAds.GetRemoveADType()));
    // This path pays directly and so must count the reward itself; the other paths are counted in
    // SuccessRewardAD.
    notAds.AddRewardPlusCount(adType, 1);
    if (doneCallBack) doneCallBack();
    return;
  }
  if (ZorSkinADTicket.SkinADTime() > 0) {
    // The ticket is spent before the reward runs, so a reward that reads the stock sees the
    // reduced number.
    ZorSkinADTicket.UseOne();
    rewardDoneCallBack = std::move(doneCallBack);
    SuccessRewardAD();
    return;
  }
  if (notAds.IsMaxRewardPlusCount(adType)) {
    ShowAdTip("Waiting to refresh!");
  } else if (Ads().IsRewardADReady()) {
    // Stored only once an advert is really started; a declined request drops its callback and
    // leaves this member alone.
    rewardDoneCallBack = std::move(doneCallBack);
    Ads().ShowRewardAD(gf::EnumName(adType), [] { ZorAdMgr::Instance().SuccessRewardAD(); },
                       [] { ZorAdMgr::Instance().FailedRewardAD(); });
  } else {
    ShowAdTip("AD not ready");
  }
}

void ZorAdMgr::SuccessRewardAD() {
  // Taken out first: the reward may start the next request.
  std::function<void()> done = std::move(rewardDoneCallBack);
  rewardDoneCallBack = nullptr;
  if (done) done();
  NotAdsMgr::Instance().AddRewardPlusCount(lastADType, 1);
}

void ZorAdMgr::ShowInterstitialAD(ADType adType, std::function<void()> action) {
  LogIntersitialADType = adType;
  // Used only for the log line below; whether enough time has passed is left to the advert layer.
  const bool timeReady = IsInterADTimeReady();
  const RemoveADType removal = NotAdsMgr::Instance().GetRemoveADType();
  // Any removal stops interstitials, Inter included, and the action passed in is then dropped
  // without running.
  if (removal != RemoveADType::None) {
    gf::log::Info("Skip Inter! IsRemoveAD_{0}:InterTime_{1}", gf::EnumName(removal), timeReady);
    return;
  }
  // Callers pass no action; empty ones are not kept, or every declined request would add one.
  if (action) InterCloseCallBack.push_back(std::move(action));
  // Called after the action is queued, so that OnInterClose finds it.
  Ads().ShowInterstitialAD();
}

void ZorAdMgr::OnInterClose() {
  // Taken out first: an action may request the next interstitial.
  std::vector<std::function<void()>> actions;
  actions.swap(InterCloseCallBack);
  for (const auto& action : actions) {
    if (action) action();
  }
}

// Names the kind of the latest interstitial request: WhenUpgrade gives
// "ad_aa_Interstitial_Showed:ad_WhenUpgrade_Interstitial_Showed".
void ZorAdMgr::InterSucceedShownEvent() {
  const std::string param = "ad_aa_Interstitial_Showed:ad_" + std::string(gf::EnumName(LogIntersitialADType)) +
                            "_Interstitial_Showed";
  gf::publisher::Analytics().SendCustomEvent("ad_aa_Total_Event", std::span(&param, 1));
}

bool ZorAdMgr::IsRewardADReady() const { return Ads().IsRewardADReady(); }
bool ZorAdMgr::IsInterADReady() const { return Ads().IsInterstitialADReady(); }
bool ZorAdMgr::IsInterADTimeReady() const { return Ads().IsInterstitialCanShow(); }
bool ZorAdMgr::IsBannerADReady() const { return Ads().IsBannerLoaded(); }
