// The advert layer when no advert network is there. Offline, nothing is ever ready and every
// request shows nothing. In the sandbox, rewarded adverts complete at once and interstitials
// show a placeholder for a second, with the events a live layer sends.
#pragma once

#include "platform/publisher/AdService.h"

#include <memory>

namespace gf {

class OfflineAds : public AdService {
 public:
  explicit OfflineAds(bool sandbox) : sandbox_(sandbox) {}

  bool IsRewardADReady() const override { return sandbox_; }
  void ShowRewardAD(std::string_view placement, std::function<void()> onDone,
                    std::function<void()> onFailed) override;
  bool IsInterstitialADReady() const override { return sandbox_; }
  bool IsInterstitialCanShow() const override { return sandbox_ && !showing_; }
  void ShowInterstitialAD() override;
  bool IsBannerLoaded() const override { return false; }

 private:
  bool sandbox_;
  bool showing_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // expires with this layer
};

}  // namespace gf
