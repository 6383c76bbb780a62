// Returns its object to the object pool waitTime seconds after it was enabled, optionally
// announcing it on the game bus (the floating income labels count themselves this way).
#pragma once

#include "frame/SendType.h"
#include "platform/Component.h"

class RecycleProxy : public gf::Component {
 public:
  float waitTime = 1.5f;  // seconds
  bool EnableSendEvent = false;
  SendType type = SendType::RecycleCoinUI;  // sent without arguments when EnableSendEvent

  void OnEnable() override;
  void Update(float dt) override;
  // Back to the pool now, before its time, announced as if the time were up.
  void RecycleNow();

 private:
  float timer_ = 0.0f;
  bool counting_ = false;
};
