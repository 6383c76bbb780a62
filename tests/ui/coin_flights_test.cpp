#include "ui/CoinFlights.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/AllocCounter.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

namespace {

class CoinFlightsTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    gf::GameObject* root = gf::GameObject::Create("Root");
    root->AddComponent<gf::RectTransform>();
    gf::GameObject* counter = gf::GameObject::Create("bgCash", &root->transform());
    counterRect = counter->AddComponent<gf::RectTransform>();
    flights.Build(&root->transform(), counterRect, nullptr);
  }
  // Runs the flights for seconds in frames of 1/60 s.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) flights.Update(1.0f / 60.0f);
  }
  CoinFlights flights;
  gf::RectTransform* counterRect = nullptr;
};

// Earnings are weighed against the balance: a tiny hit flies nothing, a noticeable sum one
// coin, more for larger sums, and a big reward a full burst.
TEST(CoinFlightsCount, GrowsWithTheShareOfTheBalance) {
  struct Case {
    double earned, balance;
    int coins;
  };
  const Case cases[] = {
      {3, 1.6e9, 0},        {4.7e7, 1.6e9, 0},    {4.8e7, 1.6e9, 1},  {2e8, 1.6e9, 3},
      {4.7e8, 1.6e9, 4},    {4.8e8, 1.6e9, 8},    {5e10, 1.6e9, 8},
      // A nearly empty wallet (just after a purchase) needs a few hits, not one.
      {3, 0, 0},            {5, 0, 1},            {60, 10, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earned);
    EXPECT_EQ(CoinFlights::CoinsFor(c.earned, c.balance), c.coins);
  }
}

TEST_F(CoinFlightsTest, CoinsFlyLandAndSwellTheCounterOnce) {
  flights.OnGoldChange(500.0, 1000.0);
  EXPECT_EQ(flights.Flying(), 8);
  Run(0.1f);
  EXPECT_FLOAT_EQ(flights.CounterScale(), 1.0f) << "no coin has landed yet";
  Run(CoinFlights::FlightTime);
  EXPECT_GT(flights.CounterScale(), 1.0f);
  Run(1.0f);
  EXPECT_EQ(flights.Flying(), 0);
  EXPECT_FLOAT_EQ(flights.CounterScale(), 1.0f);
  EXPECT_FLOAT_EQ(counterRect->transform().localScale().x, 1.0f);
}

TEST_F(CoinFlightsTest, SmallEarningsGatherAndSpendingFliesNothing) {
  flights.OnGoldChange(-900.0, 100.0);
  EXPECT_EQ(flights.Flying(), 0);
  flights.OnGoldChange(2.0, 102.0);
  flights.OnGoldChange(2.0, 104.0);
  EXPECT_EQ(flights.Flying(), 0) << "4 is below 5, the least worth a coin";
  flights.OnGoldChange(2.0, 106.0);
  EXPECT_EQ(flights.Flying(), 1);
  // Within the gap after a flight, earnings wait for the next change after it.
  flights.OnGoldChange(50.0, 156.0);
  EXPECT_EQ(flights.Flying(), 1);
  Run(CoinFlights::MinGap);
  flights.OnGoldChange(1.0, 157.0);
  EXPECT_GT(flights.Flying(), 1);
}

TEST_F(CoinFlightsTest, WarmFlightsAllocateNothing) {
  flights.OnGoldChange(500.0, 1000.0);
  Run(2.0f);
  AllocCounter counter;
  for (int i = 0; i < 20; ++i) {
    flights.OnGoldChange(500.0, 1000.0);
    Run(0.6f);
  }
  EXPECT_EQ(counter.Count(), 0);
}

}  // namespace
