/*
 * Checks a timer that counts down and reports true when its period has run out, using hand-fed
 * frame times.
 */
#include "frame/UpdateTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(UpdateTimerTest, FiresFirstThenOncePerPeriodWithoutCatchUp) {
  struct Case {
    const char* what;
    float period;
    std::vector<float> frames;
    std::vector<bool> fired;
  };
  const Case cases[] = {
      // Frame times that add up exactly in binary, so the period is met to the bit.
      {"first call fires", 0.5f, {0.125f, 0.25f, 0.25f, 0.25f}, {true, false, true, false}},
      {"long frame fires once", 0.5f, {0.25f, 3.0f, 0.25f, 0.25f}, {true, true, false, true}},
      {"zero period fires every frame", 0.0f, {0.25f, 0.25f}, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UpdateTimer timer(c.period);
    for (size_t i = 0; i < c.frames.size(); ++i) EXPECT_EQ(timer.Update(c.frames[i]), c.fired[i]) << i;
  }
}

TEST(UpdateTimerTest, ResetWaitsAWholePeriod) {
  UpdateTimer timer(1.0f);
  timer.Reset();
  EXPECT_FALSE(timer.Update(0.5f));
  EXPECT_FLOAT_EQ(timer.SeeCurTime(), 0.5f);
  // Half a second is left, and the new gap does not alter that. The next 0.5 therefore fires, and
  // only then does the countdown restart from 2.
  timer.ChangeGap(2.0f);
  EXPECT_TRUE(timer.Update(0.5f));
  EXPECT_FLOAT_EQ(timer.SeeCurTime(), 2.0f);
  timer.ForceSetCurTimer(0.1f);
  EXPECT_TRUE(timer.Update(0.1f));
}

}  // namespace
