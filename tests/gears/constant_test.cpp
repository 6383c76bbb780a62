/*
 * Pins the price, income, bonus and colour values of the static game formulas at chosen inputs,
 * mostly by exact comparison rather than by closeness. The calls need no set-up and the tests
 * share no state, so they can run in any order. Inputs outside the normal range, such as a
 * negative area, world index or purchase count and a zero group size, must also give fixed
 * results.
 */
#include "gears/Constant.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

// The worked values are the tuned tables' own numbers; they hold only with 1.2 and 1.9 taken in
// single precision, so every comparison is exact.
TEST(Constant, GearPriceCurve) {
  struct Case {
    int32_t lv, bought;
    double price;
  };
  const Case cases[] = {
      {1, 0, 21.285978885524887},   {1, 1, 31.402652532209256},
      {2, 0, 2662.6054898661528},   {3, 0, 5058.950367264229},
      {2, -13, 16.068750638514757},  // negative counts fall below the level's base
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("LV {0} bought {1}", c.lv, c.bought));
    EXPECT_EQ(Constant::GetGearPrice(c.lv, c.bought), c.price);
  }
  EXPECT_EQ(Constant::GetPowerBase(7), 1.9f);
  EXPECT_EQ(Constant::GetGearPriceMulBase(1), 1.0f);
  EXPECT_EQ(Constant::GetGearPriceMulBase(2), 1.2f);
}

TEST(Constant, UpgradeCylinderAndAreaCurves) {
  EXPECT_EQ(Constant::GetGearUpgradePrice(1), 6000.0);
  EXPECT_EQ(Constant::GetGearUpgradePrice(2), 45360.00180244446);
  EXPECT_EQ(Constant::GetGearUpgradePrice(30), 9.650529527017962e+19);
  EXPECT_EQ(Constant::GetCylinerPrice(1), 100.0);
  EXPECT_EQ(Constant::GetCylinerPrice(2), 240.00000953674316);
  // The three values fit a price that doubles per level with 1.2f applied from level 2: 100 * 2^9
  // * 1.2f is just over 61440.
  EXPECT_EQ(Constant::GetCylinerPrice(10), 61440.00244140625);
  // The multiplier 1.2 starts at area 2.
  EXPECT_EQ(Constant::GetAreaUnlockPrice(0), 1600.0);
  EXPECT_EQ(Constant::GetAreaUnlockPrice(1), 409600.0);
  // 1600 * 256^2 is 104857600. Times 1.2f that gives 125829125, not 125829120, because 1.2f lies
  // slightly above 1.2.
  EXPECT_EQ(Constant::GetAreaUnlockPrice(2), 125829125.0);
  EXPECT_EQ(Constant::GetAreaUnlockPrice(5), 2111062409216000.0);
}

TEST(Constant, BallIncomeIsAPowerOfThree) {
  EXPECT_EQ(Constant::GetBallIncome(1), 3.0);
  EXPECT_EQ(Constant::GetBallIncome(15), 14348907.0);
  // 3^30 is below 2^53, so a double holds it without rounding.
  EXPECT_EQ(Constant::GetBallIncome(30), 205891132094649.0);
}

TEST(Constant, AreaBonusStartsAtAreaOne) {
  const float expected[] = {0.0f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f};
  for (int32_t area = 0; area <= 5; ++area) {
    SCOPED_TRACE(area);
    // Comparing bits also tells 0.0 from -0.0 at area 0, which a float comparison treats as equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(Constant::AreatPlustEffect(area)),
              std::bit_cast<uint32_t>(expected[area]));
  }
  EXPECT_EQ(Constant::AreatPlustEffect(-1), 0.0f);
}

TEST(Constant, RepeatedCallsAreBitIdentical) {
  for (int32_t lv = 1; lv <= 30; ++lv) {
    SCOPED_TRACE(lv);
    const double first = Constant::GetGearPrice(lv, 4);
    EXPECT_EQ(std::bit_cast<uint64_t>(Constant::GetGearPrice(lv, 4)), std::bit_cast<uint64_t>(first));
    const double upgrade = Constant::GetGearUpgradePrice(lv);
    EXPECT_EQ(std::bit_cast<uint64_t>(Constant::GetGearUpgradePrice(lv)),
              std::bit_cast<uint64_t>(upgrade));
  }
}

TEST(Constant, WorldTypesAndFixedValues) {
  // The values fit a cycle of three: 5 % 3 is 2 and 9 % 3 is 0. Plain % in C++ would give -1 for
  // index -1, not 2.
  EXPECT_EQ(Constant::GetWorldType(0), 0);
  EXPECT_EQ(Constant::GetWorldType(5), 2);
  EXPECT_EQ(Constant::GetWorldType(9), 0);
  EXPECT_EQ(Constant::GetWorldType(-1), 2);  // a damaged index still names a layout
  // The float nearest to 1e16, widened to double.
  EXPECT_EQ(Constant::UnlockNextWorld, 10000000272564224.0);
  EXPECT_EQ(Constant::InvalidGeatIndex, (CellIndex{-1, 0}));
  EXPECT_FLOAT_EQ(Constant::Red.r, 229.0f / 255.0f);
  EXPECT_FLOAT_EQ(Constant::Red.g, 33.0f / 255.0f);
  EXPECT_FLOAT_EQ(Constant::Red.b, 50.0f / 255.0f);
  EXPECT_EQ(Constant::Red.a, 1.0f);
}

TEST(Tool, GetValueSumsTermsThatGrowPerGroup) {
  // The second term is 600 + 800, so the sum is 600 + 1400; a third term of 2200 makes 4200.
  EXPECT_EQ(Tool::GetValue(600, 800, 1, 2), 2000);
  EXPECT_EQ(Tool::GetValue(600, 800, 1, 3), 4200);
  // 10, 10, 10 | 15, 15, 15 | 20: groups of three terms.
  EXPECT_EQ(Tool::GetValue(10, 5, 3, 7), 95);
  EXPECT_EQ(Tool::GetValue(10, 5, 3, 0), 0);
  gf::log::ScopedCapture log;
  EXPECT_EQ(Tool::GetValue(10, 5, 0, 4), 0);
  EXPECT_TRUE(log.Contains("GroupNum"));
}

}  // namespace
