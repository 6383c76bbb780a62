// A one-off uniform scale pulse: CallAnim swells the object by ScaleExpend and back.
#pragma once

#include "animation/OneShotTimer.h"
#include "platform/Component.h"

class ScaleAnim : public gf::Component {
 public:
  float ScaleExpend = 0.2f;  // added to the scale at the top of the pulse
  float AnimTime = 0.5f;     // seconds
  float DefaultScale = 1.0f;  // the rest scale, read from the object when created

  // Ignored while a pulse runs.
  void CallAnim();

  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  OneShotTimer pulse_;
};
