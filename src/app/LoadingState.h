// The loading state: the loading window stays open while the game starts.
#pragma once

#include "frame/BaseState.h"

class LoadingState : public BaseState {
 public:
  void Update(float) override {}
  void Start() override;
  void Over() override;
};
