/*
 * Checks date handling on plain calendar values: one fixed US-style text form, written and read
 * back, and the count of whole days between two dates.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace {

gf::LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return {y, mo, d, h, mi, s};
}

bool Same(const gf::LocalDateTime& a, const gf::LocalDateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

TEST(DateTimeTest, FormatsAndParsesTheGeneralForm) {
  struct Case {
    gf::LocalDateTime t;
    const char* text;
  };
  // Hour 0 is written as 12 AM and hour 12 as 12 PM. Month, day and hour carry no leading zero,
  // while minutes and seconds have two digits.
  const Case cases[] = {
      {At(2025, 3, 7), "3/7/2025 12:00:00 AM"},
      {At(2025, 3, 7, 12, 5, 9), "3/7/2025 12:05:09 PM"},
      {At(1999, 12, 31, 23, 59, 59), "12/31/1999 11:59:59 PM"},
      {At(2024, 2, 29, 1, 0, 0), "2/29/2024 1:00:00 AM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(gf::FormatGeneralDateTime(c.t), c.text);
    auto parsed = gf::ParseGeneralDateTime(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(Same(*parsed, c.t));
  }
  // Reading is looser than writing here: leading zeros are accepted although the formatter leaves
  // them out.
  EXPECT_TRUE(gf::ParseGeneralDateTime("03/07/2025 09:00:00 AM").has_value());
}

TEST(DateTimeTest, RejectsAnythingElse) {
  // The near misses matter most: hours run from 1 to 12, 2023 has no February 29, the year needs
  // four digits, and a trailing space or a lower-case "am" is refused.
  for (const char* text : {"", "garbage", "3/7/2025", "2025-03-07 00:00:00", "3/7/2025 12:00:00",
                           "3/7/2025 13:00:00 PM", "3/7/2025 0:00:00 AM", "2/29/2023 1:00:00 AM",
                           "13/1/2025 1:00:00 AM", "3/7/2025 1:60:00 AM", "3/7/25 1:00:00 AM",
                           "3/7/2025 1:00:00 AM ", "3/7/2025 1:00:00 am", "3/7/2025 1:0:00 AM"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(gf::ParseGeneralDateTime(text).has_value());
  }
}

TEST(DateTimeTest, WholeDaysCountTowardZero) {
  struct Case {
    gf::LocalDateTime from, to;
    int64_t days;
  };
  // Part days are cut off in both directions: March 8 01:00 back to March 7 00:00 is -25 hours and
  // gives -1, while -23 hours gives 0.
  const Case cases[] = {
      {At(2025, 3, 7), At(2025, 3, 8), 1},
      {At(2025, 3, 7, 23), At(2025, 3, 8), 0},
      {At(2025, 2, 28), At(2025, 3, 1), 1},
      {At(2024, 2, 28), At(2024, 3, 1), 2},
      {At(2024, 12, 31), At(2025, 1, 1), 1},
      {At(2025, 3, 8), At(2025, 3, 7), -1},
      {At(2025, 3, 8, 1), At(2025, 3, 7), -1},
      {At(2025, 3, 8), At(2025, 3, 7, 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(gf::FormatGeneralDateTime(c.from) + " -> " + gf::FormatGeneralDateTime(c.to));
    EXPECT_EQ(gf::WholeDaysBetween(c.from, c.to), c.days);
  }
  EXPECT_TRUE(Same(gf::DateOf(At(2025, 3, 7, 13, 4, 5)), At(2025, 3, 7)));
}

}  // namespace
