// The board's prop-moving sub-state: the machine stands still and the balls are gone while the
// player drags props between cylinders; only the input runs. The tip window's button leaves it.
#pragma once

#include "frame/BaseState.h"

class PropChangePos : public BaseState {
 public:
  void Start() override;
  void Update(float mul) override;
  void Over() override;
};
