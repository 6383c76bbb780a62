/*
 * Tests how ToolMgr shortens amounts for display and how it reads hex colours. Amounts are divided
 * by 1000 step by step, and the number of steps picks a suffix from the unit table in RefUnits, so
 * that table has to be loaded or filled before an amount is formatted. The cases fix rounding,
 * trailing zeros, the end of the table and amounts that are not finite.
 */
#include "frame/ToolMgr.h"

#include "frame/Singleton.h"
#include "persistence/RefDataMgr.h"
#include "persistence/RefUnits.h"
#include "platform/Log.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

class ToolMgrNumberTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    RefDataMgr::Instance().InitBasic();  // the shipped units: K, M, B, T, aa, ...
  }
  void TearDown() override {
    // The unit table is static, so rows put in by one test would stay for the next.
    RefUnits::cacheMap.clear();
    FreshGameTest::TearDown();
  }
  static ToolMgr& Tool() { return ToolMgr::Instance(); }
};

TEST_F(ToolMgrNumberTest, ShortFormsOfAmounts) {
  // In the cases below Num shows at most one decimal, Num2Float up to two, and ToRound none.
  enum Form { Num, Num2Float, ToRound };
  struct Case {
    Form form;
    double num;
    // Matters for amounts below 1000: with Num, 0.5 reads 0.5 when true and 1 when false. Divided
    // amounts show decimals even when it is false, as 1234 gives 1.2K. ToRound does not take it.
    bool getFloat;
    std::string expected;
  };
  // The number of divisions picks the unit. 1500000 takes two, giving 1.5 and M; 2.5e12 takes
  // four, giving T; 4.2e15 takes five, giving aa.
  const Case cases[] = {
      {Num, 999, false, "999"},
      {Num, 1234, false, "1.2K"},
      {Num, 1000, false, "1K"},
      {Num, 1500000, false, "1.5M"},
      {Num, 123450, false, "123.5K"},  // first decimal 4: one decimal shown
      {Num, 123040, false, "123K"},    // first decimal 0: none
      {Num, 999.6, false, "1000"},     // below the limit nothing is divided
      {Num, 999960, false, "1000K"},   // "1000.0" loses its ".0"
      {Num, 0.5, true, "0.5"},
      {Num, 0.5, false, "1"},  // halves round away from zero
      {Num, 5, true, "5.0"},   // below the limit zeros stay
      {Num, 12000, false, "12K"},
      {Num, 100000, false, "100K"},
      {Num, 2.5e12, false, "2.5T"},
      {Num, 4.2e15, false, "4.2aa"},
      {Num2Float, 1500, true, "1.5K"},
      {Num2Float, 1250, true, "1.25K"},
      {Num2Float, 2000, true, "2K"},
      {Num2Float, 4.99, true, "4.99"},
      {Num2Float, 1, true, "1"},  // below the limit too, zeros go: a price of 1.00 reads 1
      {Num2Float, 0.5, true, "0.5"},
      {Num2Float, 4.5, false, "5"},
      {Num2Float, 123450, true, "123.5K"},
      {Num2Float, 150000, true, "150K"},
      {ToRound, 27, false, "27"},
      {ToRound, 999, false, "999"},
      {ToRound, 1499, false, "1K"},
      {ToRound, 1500, false, "2K"},
      {ToRound, 2.5e6, false, "3M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "form " << c.form << " of " << c.num);
    const std::string got = c.form == Num         ? Tool().ACNum(c.num, c.getFloat, 3)
                            : c.form == Num2Float ? Tool().ACNum2Float(c.num, c.getFloat, 3)
                                                  : Tool().ACNumToRound(c.num, 3);
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(ToolMgrNumberTest, UnitsBeyondTheTableHaveNoSuffix) {
  RefUnits::cacheMap.clear();
  for (const char* part : {"K", "M", "B"}) {
    RefUnits row;
    // The size is read before the insert, so the rows get the ids 0, 1 and 2.
    row.UnitsID = static_cast<int>(RefUnits::cacheMap.size());
    row.Part = part;
    RefUnits::cacheMap.Put(row.UnitsID, row);
  }
  struct Case {
    int units;
    std::string expected;
  };
  // Unit n reads row n - 1, so 1 gives K. Zero or a negative count gives no suffix, and neither
  // does 3, although the table has three rows.
  for (const Case& c : {Case{-1, ""}, Case{0, ""}, Case{1, "K"}, Case{2, "M"}, Case{3, ""}}) {
    SCOPED_TRACE(c.units);
    EXPECT_EQ(Tool().GetUnit(c.units), c.expected);
  }
  EXPECT_EQ(Tool().ACNum(1.5e6, false, 3), "1.5M");
  EXPECT_EQ(Tool().ACNum(1.5e9, false, 3), "1.5");  // the last row is never shown
}

TEST_F(ToolMgrNumberTest, EndlessAmountsEndTheDivision) {
  const double inf = std::numeric_limits<double>::infinity();
  // Infinity divided by 1000 is still infinity, so waiting for it to fall below the limit would
  // loop forever.
  EXPECT_EQ(Tool().ACNum(inf, false, 3), "∞");
  EXPECT_EQ(Tool().ACNum2Float(inf, true, 3), "∞");
  EXPECT_EQ(Tool().ACNumToRound(inf, 3), "∞");
  EXPECT_EQ(Tool().ACNum(std::numeric_limits<double>::quiet_NaN(), false, 3), "NaN");
}

TEST_F(ToolMgrNumberTest, HexToColor) {
  struct Case {
    std::string hex;
    glm::vec4 expected;
  };
  // Without alpha digits the colour is opaque. Hex 80 is 128, hence 128/255, and in the short
  // forms one digit stands for a doubled one, so F is FF.
  const Case cases[] = {
      {"#FF0000", {1, 0, 0, 1}},
      {"#00ff0080", {0, 1, 0, 128.0f / 255.0f}},
      {"#F00", {1, 0, 0, 1}},
      {"#0000", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(Tool().HexToColor(c.hex), c.expected);
  }
  for (const std::string bad : {"red", "FF0000", "#12345", "#GG0000", ""}) {
    SCOPED_TRACE(bad);
    gf::log::ScopedCapture log;
    // A failure returns the same zeros as the valid #0000, so the log line is what tells the two
    // apart.
    EXPECT_EQ(Tool().HexToColor(bad), glm::vec4(0.0f));
    EXPECT_TRUE(log.Contains("Hex " + bad + " To Color Failed!"));
  }
}

}  // namespace
