// The easing curves f(x), x the normalised time (normally 0..1, never clamped), in single
// precision. GetEase picks one by type; each curve can also be called by name.
#pragma once

#include "animation/EaseType.h"

class EaseTool {
 public:
  static constexpr float PI = 3.1415927f;

  // f(timer) for the type; 0 for a value that names no curve.
  static float GetEase(EaseType easeType, float timer);

  static float Line(float x);
  static float InSine(float x);
  static float InCubic(float x);
  static float OutSine(float x);
  static float OutCubic(float x);
  static float OutBack(float x);      // overshoots to about 1.1 near x = 0.8
  static float OutBackPlus(float x);  // a stronger overshoot
  static float InOutSine(float x);
  static float InOutCubic(float x);
  static float Sin(float x);      // one full wave, back to 0 at x = 1
  static float Sinhalf(float x);  // 0 → 1 → 0
  static float Sin_2(float x);    // 1 − one full wave, back to 1 at x = 1
  static float mul2(float x);     // parabola 0 → 1 → 0
  static float FlatBridge(float x);  // near 1 for most of the range, 0 at both ends
};
