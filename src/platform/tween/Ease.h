// Easing curves for tweens: f(t) for the normalised time t in 0..1, f(0) = 0 and f(1) = 1
// (OutBack overshoots on the way). A tween may also take any plain function of the same form,
// so the game can hand in its own curves.
#pragma once

namespace gf {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, OutBack };

using EaseFunction = float (*)(float t);

float Evaluate(Ease ease, float t);

}  // namespace gf
