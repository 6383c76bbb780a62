// A timer going back and forth between 0 and 1, reversing at the ends (floats and swings).
#pragma once

#include "platform/Random.h"

struct PingPongTimer {
  float timer = 0.0f;
  float dir = 1.0f;  // +1 toward 1, −1 toward 0

  void Restart(bool isRandomStart) { timer = isRandomStart ? gf::random::Value() : 0.0f; }
  // amount: the frame time times the speed (1: one second from end to end).
  void Advance(float amount) {
    timer += amount * dir;
    if (timer >= 1.0f) {
      timer = 1.0f;
      dir = -1.0f;
    } else if (timer <= 0.0f) {
      timer = 0.0f;
      dir = 1.0f;
    }
  }
};
