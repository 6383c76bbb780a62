// The elapsed fraction of a one-off animation of fixed duration.
#pragma once

struct OneShotTimer {
  bool running = false;
  float fraction = 0.0f;

  void Start() {
    running = true;
    fraction = 0.0f;
  }
  void Stop() { running = false; }
  // Adds dt of animTime seconds; false once it has reached the end (and stopped).
  bool Advance(float dt, float animTime) {
    fraction = animTime > 0.0f ? fraction + dt / animTime : 1.0f;
    if (fraction >= 1.0f) running = false;
    return running;
  }
};
