// Steps an animation at a fixed rate whatever the frame rate: frame times collect in GapTimer
// and, once a whole step has gathered, one step (never more per frame) is taken.
#pragma once

struct FixedRateStep {
  float GapTimer = 0.0f;

  // True when this frame takes one step of stepSeconds. inclusive: a gap equal to one step is
  // enough; otherwise it must exceed it.
  bool Take(float dt, float stepSeconds, bool inclusive) {
    GapTimer += dt;
    const bool due = inclusive ? GapTimer >= stepSeconds : GapTimer > stepSeconds;
    if (due) GapTimer -= stepSeconds;
    return due;
  }
};
