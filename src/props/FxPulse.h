// Makes an effect piece pop: each time its object is enabled it grows from startScale to
// peakScale in riseTime, holds, then shrinks to nothing by lifeTime (seconds), so a pooled
// effect reads as a short flash whatever it is made of.
#pragma once

#include "platform/Component.h"

class FxPulse : public gf::Component {
 public:
  float startScale = 0.2f;
  float peakScale = 1.0f;
  float riseTime = 0.15f;
  float lifeTime = 0.8f;
  float delay = 0.0f;  // seconds at startScale before the rise

  void OnEnable() override;
  void Update(float dt) override;
  // The scale factor at t seconds after the enable.
  float ScaleAt(float t) const;

 private:
  float time = 0.0f;
};
