// The sandbox's stand-in for an interstitial: a full-screen panel on the System layer that
// covers the game for a moment, then removes itself and reports that it closed.
#pragma once

#include "platform/Component.h"

#include <functional>

namespace gf {

class AdPlaceholder : public Component {
 public:
  static constexpr float ShowTime = 1.0f;  // seconds

  // A new placeholder, visible at once; onClosed runs when it goes away after ShowTime.
  static AdPlaceholder* Show(std::function<void()> onClosed);

  void Update(float dt) override;

 private:
  std::function<void()> onClosed_;
  float elapsed_ = 0.0f;
};

}  // namespace gf
