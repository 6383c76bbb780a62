// The balloon prop ties a balloon to the ball that touches it (see BalloonView), then cools
// down for 10 s. It keeps the balloons it made for reuse.
#pragma once

#include "props/BalloonView.h"
#include "props/BasePropView.h"

#include <memory>
#include <vector>

class BalloonPropView final : public BasePropView {
 public:
  BalloonPropView() : BasePropView(PropType::Balloon, 10) {}

  void OnCollision(int32_t CylinderOrder, BallView& view) override;

 private:
  std::vector<std::unique_ptr<BalloonView>> balloons;
};
