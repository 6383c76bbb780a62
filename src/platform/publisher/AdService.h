// The publisher's advert layer as the game sees it: rewarded adverts shown on request with a
// result callback, interstitials the layer may decline by its own timing, and three events.
// Every callback arrives on the main thread; onDone arrives at most once per watched advert.
#pragma once

#include <functional>
#include <string_view>

namespace gf {

struct AdEvents {
  std::function<void()> interstitialClosed;  // after every shown interstitial
  std::function<void()> interstitialShown;
  std::function<void()> bannerLoaded;
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual bool IsRewardADReady() const = 0;
  // placement: the advert kind's name. onDone when the reward is earned, onFailed when showing
  // fails; neither when the player closes the advert early.
  virtual void ShowRewardAD(std::string_view placement, std::function<void()> onDone,
                            std::function<void()> onFailed) = 0;
  virtual bool IsInterstitialADReady() const = 0;
  // The layer's own pacing of interstitials.
  virtual bool IsInterstitialCanShow() const = 0;
  // Applies the layer's timing and readiness; may show nothing.
  virtual void ShowInterstitialAD() = 0;
  virtual bool IsBannerLoaded() const = 0;

  // Replaces the game's subscription (there is one subscriber).
  void SetEvents(AdEvents events) { events_ = std::move(events); }

 protected:
  static void Fire(const std::function<void()>& event) {
    if (event) event();
  }
  const AdEvents& events() const { return events_; }

 private:
  AdEvents events_;
};

}  // namespace gf
