/*
 * Stops the clock at known UTC seconds and checks both the seconds and the calendar date it tells,
 * including the epoch and a leap day.
 */
#include "platform/Clock.h"

#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

using ClockTest = FreshGameTest;

// A stopped clock tells its date in UTC, whatever the machine's time zone.
TEST_F(ClockTest, AStoppedClockTellsItsDateInUtc) {
  struct Case {
    int64_t utc;
    gf::LocalDateTime date;
  };
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0}},
      {951782400, {2000, 2, 29, 0, 0, 0}},
      {1798000000, {2026, 12, 23, 4, 26, 40}},
  };
  // Tokyo is nine hours ahead of UTC, so a conversion through local time would give 13:26:40 for
  // the last case, not 4:26:40.
  setenv("TZ", "Asia/Tokyo", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc);
    gf::SetClock(gf::StoppedClock(c.utc));
    const gf::LocalDateTime t = gf::GetClock().Now();
    EXPECT_EQ(gf::GetClock().UtcSeconds(), c.utc);
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::array{c.date.year, c.date.month, c.date.day, c.date.hour, c.date.minute,
                          c.date.second}));
  }
  unsetenv("TZ");
}

}  // namespace
