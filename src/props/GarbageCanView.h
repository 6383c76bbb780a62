// The garbage can swallows ten balls, then, while it cools down, throws fifteen balls back out
// one every 0.1 s, each of a level drawn from the swallowed ones.
#pragma once

#include "frame/UpdateTimer.h"
#include "props/BasePropView.h"

#include <vector>

namespace gf {
class TextMesh;
}
class PropAnimator;

class GarbageCanView final : public BasePropView {
 public:
  static constexpr int32_t NeedColliderTime = 10;
  static constexpr int32_t _PushNum = 15;
  static constexpr float PushGap = 0.1f;  // seconds between two thrown balls
  static constexpr glm::vec3 PushOffset{0.0f, 0.4f, 0.0f};

  GarbageCanView() : BasePropView(PropType::GarbageCan, 15) { Ball.reserve(NeedColliderTime); }

  void SetData() override;
  void OnCollision(int32_t CylinderOrder, BallView& view) override;
  void FollowUpdate() override;
  void ReWork() override;

  int32_t Swallowed() const { return static_cast<int32_t>(Ball.size()); }
  bool InPush() const { return InPushBall; }
  gf::TextMesh* RemainText() const { return txtRemain; }

 private:
  void RefreshText();

  std::vector<int32_t> Ball;  // levels of the swallowed balls
  gf::TextMesh* txtRemain = nullptr;
  bool InPushBall = false;
  int32_t PushNumTimer = _PushNum;
  PropAnimator* animator = nullptr;
  UpdateTimer updateTimer{PushGap};
};
