// A sideways shake: CallShock swings the object's local x around its rest position in a
// decaying-phase sine (one and a bit periods over about 2 × AnimTime), optionally at a fixed
// step rate.
#pragma once

#include "animation/FixedRateStep.h"
#include "platform/Component.h"

class TransfomrShockAnim : public gf::Component {
 public:
  float ShockOffset = 0.5f;  // amplitude, local units
  float AnimTime = 0.5f;     // seconds per 3 radians of phase
  bool EnableLimit = false;  // fixed-rate steps of 1 / targetFrameRate
  int targetFrameRate = 60;
  float InitLocalX = 0.0f;   // rest position, recorded when created and by LogInitLocalX

  // Ignored while a shake runs.
  void CallShock();
  void LogInitLocalX();
  bool Shaking() const { return phase_ > 0.0f; }

  void Awake() override { LogInitLocalX(); }
  void Update(float dt) override;
  void OnDisable() override;

 protected:
  void Stop();

 private:
  void SetX(float x);

  float phase_ = 0.0f;  // radians, falling from 2π to 0
  FixedRateStep step_;
};
