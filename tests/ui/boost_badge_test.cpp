#include "economy/BoostModuleUI.h"

#include <gtest/gtest.h>

// The badge shows the largest whole unit; the change key is the shown number, so a text is
// rewritten only when the number changes.
TEST(BoostBadge, TimeTextByUnit) {
  struct Case {
    float seconds;
    int32_t key;
    const char* text;
  };
  const Case cases[] = {
      {1.0f, 1, "1m"},        {60.0f, 1, "1m"},         {61.0f, 2, "2m"},       {3599.0f, 60, "60m"},
      {3600.0f, 1, "1h"},     {86399.0f, 23, "23h"},    {86400.0f, 1, "1d"},    {3.0f * 86400.0f + 5.0f, 3, "3d"},
      // A damaged save's boost of 3.4e38 s shows the largest number rather than overflowing it.
      {3.4e38f, 2147483647, "2147483647d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(BoostModuleUI::GetCurBiggetTime(c.seconds), c.key);
    EXPECT_EQ(BoostModuleUI::GetTimeDesc(c.seconds), c.text);
  }
}
