// The shake of a cylinder's score column: a TransfomrShockAnim at fixed-rate steps whose rest
// position is local x = 0, started by CallShare.
#pragma once

#include "animation/TransfomrShockAnim.h"

class ShockAnimProxy : public TransfomrShockAnim {
 public:
  ShockAnimProxy() { EnableLimit = true; }

  void CallShare() { CallShock(); }

  void Awake() override {}
  void OnEnable() override {
    InitLocalX = 0.0f;
    Stop();
  }
};
