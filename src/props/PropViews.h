// The props that act on the very contact that wakes them, then cool down: Teleport puts the
// ball back at the top, X5Income pays five times the ball's income, Split doubles the ball and
// Rainbow turns it into a rainbow ball.
#pragma once

#include "props/BasePropView.h"

class TeleportView final : public BasePropView {
 public:
  static constexpr glm::vec3 TopPos{0.0f, 2.0f, 0.0f};
  TeleportView() : BasePropView(PropType::Teleport, 3) {}
  void OnCollision(int32_t CylinderOrder, BallView& view) override;
};

class IncomeX5View final : public BasePropView {
 public:
  static constexpr float IncomeMul = 5.0f;
  IncomeX5View() : BasePropView(PropType::X5Income, 5) {}
  void OnCollision(int32_t CylinderOrder, BallView& view) override;
};

class SplitBallView final : public BasePropView {
 public:
  // The pair leaves from just below the prop.
  static constexpr glm::vec3 SplitOffset{0.0f, -0.4f, 0.0f};
  SplitBallView() : BasePropView(PropType::Split, 3) {}
  void OnCollision(int32_t CylinderOrder, BallView& view) override;
};

class RainbowView final : public BasePropView {
 public:
  RainbowView() : BasePropView(PropType::Rainbow, 3) {}
  void OnCollision(int32_t CylinderOrder, BallView& view) override;
};
