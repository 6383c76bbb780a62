// The normal playing sub-state: the main window is open and the board takes input.
#pragma once

#include "frame/BaseState.h"

class InBattle : public BaseState {
 public:
  void Update(float mul) override;
  void Start() override;
  void Over() override;
};
