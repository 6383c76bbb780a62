/*
 * Counts down by frame time; the overshoot of a late firing is dropped.
 */
#include "frame/UpdateTimer.h"

bool UpdateTimer::Update(float deltatime) {
  timer -= deltatime;
  if (timer > 0.0f) return false;
  timer = GapTime;
  return true;
}
