// A repeating timer driven by frame time: Update answers true once per period. It fires on its
// first update, and a long frame fires it at most once (no catch-up).
//
//   UpdateTimer timer(0.3f);   if (timer.Update(dt)) Spawn();
#pragma once

class UpdateTimer {
 public:
  // GapTime: the period in seconds.
  explicit UpdateTimer(float GapTime) : GapTime(GapTime) {}

  // Inline: every ball steps one each frame.
  bool Update(float deltatime) {
    timer -= deltatime;
    if (timer > 0.0f) return false;
    timer = GapTime;
    return true;
  }
  // The next firing is a whole period away.
  void Reset() { timer = GapTime; }
  void ChangeGap(float gapTime) { GapTime = gapTime; }
  void ForceSetCurTimer(float CurTimer) { timer = CurTimer; }
  // Seconds left until the next firing.
  float SeeCurTime() const { return timer; }

 private:
  float timer = 0.0f;
  float GapTime;
};
