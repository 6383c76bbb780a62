/*
 * Evaluates the easing curves as stateless functions. GetEase uses the enum value as an index into
 * a table of function pointers, so the table must keep the order of EaseType.
 */
#include "animation/EaseTool.h"

#include <array>
#include <cmath>

namespace {
using Curve = float (*)(float);

// Indexed by the EaseType value.
constexpr std::array<Curve, 14> kCurves{
    &EaseTool::Line,      &EaseTool::InSine,     &EaseTool::InCubic,  &EaseTool::OutSine,
    &EaseTool::OutCubic,  &EaseTool::OutBack,    &EaseTool::OutBackPlus, &EaseTool::InOutSine,
    &EaseTool::InOutCubic, &EaseTool::Sin,       &EaseTool::Sinhalf,  &EaseTool::Sin_2,
    &EaseTool::mul2,      &EaseTool::FlatBridge};

float Cube(float v) { return v * v * v; }
}  // namespace

float EaseTool::GetEase(EaseType easeType, float timer) {
  const auto index = static_cast<size_t>(easeType);
  // A negative value turns into a huge index in the unsigned cast, so this one comparison rejects
  // both ends.
  return index < kCurves.size() ? kCurves[index](timer) : 0.0f;
}

float EaseTool::Line(float x) { return x; }
float EaseTool::InSine(float x) { return 1.0f - std::cos(x * PI / 2.0f); }
float EaseTool::InCubic(float x) { return Cube(x); }
float EaseTool::OutSine(float x) { return std::sin(x * PI / 2.0f); }
float EaseTool::OutCubic(float x) { return 1.0f - Cube(1.0f - x); }
// At x = 0 this is 1 - 2.70158 + 1.70158 = 0, and at x = 0.5 already about 1.088.
float EaseTool::OutBack(float x) {
  return 1.0f + 2.70158f * Cube(x - 1.0f) + 1.70158f * (x - 1.0f) * (x - 1.0f);
}
float EaseTool::OutBackPlus(float x) {
  return 1.0f + 3.70158f * Cube(x - 1.0f) + 2.70158f * (x - 1.0f) * (x - 1.0f);
}
float EaseTool::InOutSine(float x) { return (1.0f - std::cos(PI * x)) / 2.0f; }
float EaseTool::InOutCubic(float x) {
  // Both halves give 0.5 at x = 0.5, so the curve has no jump.
  return x < 0.5f ? 4.0f * Cube(x) : 1.0f - Cube(2.0f - 2.0f * x) / 2.0f;
}
float EaseTool::Sin(float x) { return std::sin(2.0f * PI * x); }
float EaseTool::Sinhalf(float x) { return std::sin(PI * x); }
float EaseTool::Sin_2(float x) { return std::sin(-2.0f * PI * x) + 1.0f; }
float EaseTool::mul2(float x) { return 1.0f - (2.0f * x - 1.0f) * (2.0f * x - 1.0f); }
// At x = 0.25 the power is 0.5^10, about 0.001, giving 0.999.
float EaseTool::FlatBridge(float x) { return 1.0f - std::pow(2.0f * x - 1.0f, 10.0f); }
