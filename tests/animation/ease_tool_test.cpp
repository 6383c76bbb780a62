/*
 * Checks the ease curves twice over: GetEase against known values at chosen points, then GetEase
 * against each curve function called directly. The first test pins the shapes, the second the link
 * from type number to curve.
 */
#include "animation/EaseTool.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EaseToolTest, CurvesGiveTheirValues) {
  struct Case {
    EaseType type;
    float x;
    float expected;
    float tolerance;  // 0: exact
  };
  // Expected values marked exact are ones float arithmetic reaches without rounding, such as 0.5
  // cubed = 0.125 or 1 - 1/1024; results that go through a sine or rounded constants mostly get a
  // tolerance.
  const Case cases[] = {
      {EaseType::Line, 0.3f, 0.3f, 0},           {EaseType::Line, 1.5f, 1.5f, 0},  // not clamped
      {EaseType::InCubic, 0.5f, 0.125f, 0},      {EaseType::OutCubic, 0.5f, 0.875f, 0},
      {EaseType::InOutCubic, 0.25f, 0.0625f, 0}, {EaseType::InOutCubic, 0.75f, 0.9375f, 0},
      {EaseType::mul2, 0.5f, 1.0f, 0},           {EaseType::mul2, 0.0f, 0.0f, 0},
      {EaseType::FlatBridge, 0.5f, 1.0f, 0},     {EaseType::FlatBridge, 1.0f, 0.0f, 0},
      {EaseType::FlatBridge, 0.75f, 1.0f - 1.0f / 1024.0f, 0},
      {EaseType::OutBack, 1.0f, 1.0f, 0},        {EaseType::OutBackPlus, 1.0f, 1.0f, 0},
      {EaseType::OutBack, 0.8f, 1.047f, 1e-3f},  {EaseType::OutBack, 0.0f, 0.0f, 1e-6f},
      {EaseType::OutBackPlus, 0.0f, 0.0f, 1e-6f},
      {EaseType::InSine, 1.0f, 1.0f, 1e-6f},     {EaseType::OutSine, 1.0f, 1.0f, 1e-6f},
      {EaseType::InOutSine, 0.5f, 0.5f, 1e-6f},  {EaseType::Sinhalf, 0.5f, 1.0f, 1e-6f},
      {EaseType::Sin, 0.25f, 1.0f, 1e-6f},       {EaseType::Sin, 1.0f, 0.0f, 1e-6f},
      {EaseType::Sin_2, 0.0f, 1.0f, 0},          {EaseType::Sin_2, 0.25f, 0.0f, 1e-6f},
      {EaseType::Sin_2, 1.0f, 1.0f, 1e-6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << gf::EnumName(c.type) << "(" << c.x << ")");
    const float got = EaseTool::GetEase(c.type, c.x);
    if (c.tolerance == 0) EXPECT_EQ(got, c.expected);
    else EXPECT_NEAR(got, c.expected, c.tolerance);
  }
}

TEST(EaseToolTest, GetEaseDispatchesToTheNamedCurveAndGivesZeroForAnUnknownType) {
  using Curve = float (*)(float);
  // The position in this table is the numeric value of the EaseType, so a new or moved type needs
  // the same change here and in the loop's count.
  const Curve byName[] = {EaseTool::Line,      EaseTool::InSine,    EaseTool::InCubic,
                          EaseTool::OutSine,   EaseTool::OutCubic,  EaseTool::OutBack,
                          EaseTool::OutBackPlus, EaseTool::InOutSine, EaseTool::InOutCubic,
                          EaseTool::Sin,       EaseTool::Sinhalf,   EaseTool::Sin_2,
                          EaseTool::mul2,      EaseTool::FlatBridge};
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    // A point inside the range tells the curves apart; at 0 or 1 many of them share the same
    // value.
    EXPECT_EQ(EaseTool::GetEase(static_cast<EaseType>(i), 0.37f), byName[i](0.37f));
  }
  // One past the last type and one before the first: both fall through to 0.
  EXPECT_EQ(EaseTool::GetEase(static_cast<EaseType>(14), 0.5f), 0.0f);
  EXPECT_EQ(EaseTool::GetEase(static_cast<EaseType>(-1), 0.5f), 0.0f);
}

}  // namespace
