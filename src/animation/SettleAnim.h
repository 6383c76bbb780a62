// A one-off settle along local y: Play puts the object yOffset away from its rest height and
// eases it back; an overshooting ease (the default) makes it bounce past rest on the way in.
// It moves only the object it sits on, so it belongs on a visible part, never on a collider.
#pragma once

#include "animation/EaseType.h"
#include "animation/OneShotTimer.h"
#include "platform/Component.h"

class SettleAnim : public gf::Component {
 public:
  float AnimTime = 0.3f;            // seconds
  EaseType Ease = EaseType::OutBack;
  float RestY = 0.0f;               // the rest height, read from the object when created

  // Restarts from the offset if a settle runs.
  void Play(float yOffset);
  bool Running() const { return settle_.running; }

  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void SetY(float y);

  OneShotTimer settle_;
  float offset_ = 0.0f;
};
