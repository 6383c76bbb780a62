// The rise of a floating text: on every enable its object climbs to YOffset above its parent
// along PosEaseType over AnimTime, at a fixed step rate.
#pragma once

#include "animation/EaseType.h"
#include "animation/FixedRateStep.h"
#include "platform/Component.h"

namespace gf {
class TextMesh;
}

class EaseAnimProxy : public gf::Component {
 public:
  float YOffset = 1.0f;  // local units
  EaseType PosEaseType = EaseType::OutBack;
  float AnimTime = 1.0f;  // seconds
  int targetFrameRate = 30;
  gf::TextMesh* textPro = nullptr;  // the text on the object; without one the rise switches off

  void OnEnable() override;
  void Update(float dt) override;

 private:
  float timer_ = 0.0f;  // elapsed fraction
  float step_ = 0.0f;   // seconds
  FixedRateStep rate_;
};
