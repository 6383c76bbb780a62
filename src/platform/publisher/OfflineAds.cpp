/*
 * Answers advert requests locally: rewarded ones finish inside the call, while interstitials stay
 * open until the placeholder's callback arrives, with showing_ refusing a second one meanwhile.
 */
#include "platform/publisher/OfflineAds.h"

#include "platform/Log.h"
#include "platform/publisher/AdPlaceholder.h"

namespace gf {

void OfflineAds::ShowRewardAD(std::string_view placement, std::function<void()> onDone,
                              std::function<void()> onFailed) {
  if (!sandbox_) {
    log::Info("advert {0}: no advert network, nothing to show", placement);
    if (onFailed) onFailed();
    return;
  }
  log::Info("sandbox advert {0}: watched", placement);
  if (onDone) onDone();
}

void OfflineAds::ShowInterstitialAD() {
  if (!IsInterstitialCanShow()) return;
  showing_ = true;
  // The placeholder may outlive this layer (Configure replaces it); then its close is nobody's.
  AdPlaceholder::Show([this, alive = std::weak_ptr<int>(life_)] {
    if (alive.expired()) return;
    // Cleared before the event fires, so a listener already sees that another interstitial can be
    // shown.
    showing_ = false;
    Fire(events().interstitialClosed);
  });
  Fire(events().interstitialShown);
}

}  // namespace gf
