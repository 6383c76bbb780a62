/*
 * Checks the gold balance that CurrencyMgr keeps for each world: changes are rounded to whole
 * amounts, announced as GoldChange and held in memory until SaveChanged() writes them as text.
 * SetWorld() picks the wallet in use. Saved() writes first and then reads the store, while tests
 * about the moment of writing read LocalSave directly. Restart() also writes before it drops the
 * managers, so a balance read afterwards comes from the store.
 */
#include "EconomyTest.h"

#include "economy/CurrencyMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <limits>
#include <string>

namespace {

using CurrencyTest = EconomyTest;

CurrencyMgr& Cash() { return CurrencyMgr::Instance(); }

// What the save holds once the frame has ended (the game writes changed balances then).
std::string Saved(const char* key) {
  Cash().SaveChanged();
  return LocalSave::GetString(key);
}

TEST_F(CurrencyTest, EveryWriteRoundsHalfToEven) {
  struct Case {
    double start;
    double add;
    double expected;
  };
  // Exact halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12, 2.5 gives 2 and −2.5
  // gives −2. Other sums go to the nearest whole number, so 7.51 gives 8.
  const Case cases[] = {
      {10, 0.5, 10}, {10, 1.5, 12}, {0, 2.5, 2},  {0, 3.5, 4},
      {0, -2.5, -2}, {0, 0.49, 0},  {7, 0.51, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.add);
    Cash().SetGold(c.start);
    Cash().JustAddCoin(c.add);
    EXPECT_EQ(Cash().Gold(), c.expected);
  }
}

TEST_F(CurrencyTest, SavedTextIsWholeDigitsWithFifteenSignificant) {
  struct Case {
    double value;
    const char* text;
  };
  // Digits after the fifteenth are rounded away and filled with zeros: 123456789012345|6789
  // becomes 123456789012346 and four zeros. The last case has sixteen nines, so the rounding
  // carries through to a longer number. Large amounts are written without an exponent.
  const Case cases[] = {
      {0, "0"},
      {-0.4, "0"},  // no "-0"
      {42, "42"},
      {-1234, "-1234"},
      {999999999999999, "999999999999999"},
      {1234567890123456789.0, "1234567890123460000"},
      {-1234567890123456789.0, "-1234567890123460000"},
      {1e20, "100000000000000000000"},
      {9.999999999999999e15, "10000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Cash().SetGold(c.value);
    EXPECT_EQ(Saved("0_Gold"), c.text);
  }
}

TEST_F(CurrencyTest, RestartRestoresTheSavedBalance) {
  SetWorld(2);
  Cash().SetGold(1234567890123456789.0);
  Restart();
  // The restart puts the current world back to 0, so the world has to be chosen again before its
  // balance is read.
  SetWorld(2);
  // The balance comes back as the fifteen saved digits, not as the exact double held before the
  // restart.
  EXPECT_EQ(Cash().Gold(), 1234567890123460000.0);
  Cash().SetGold(987654321);
  Restart();
  EXPECT_EQ(Cash().Gold(), 0);  // world 0 still empty
  SetWorld(2);
  EXPECT_EQ(Cash().Gold(), 987654321);
}

TEST_F(CurrencyTest, EachWorldHasItsOwnWallet) {
  EXPECT_EQ(Cash().Gold(), 0);
  Cash().JustAddCoin(100);
  SetWorld(1);
  EXPECT_EQ(Cash().Gold(), 0);
  Cash().JustAddCoin(7);
  SetWorld(0);
  EXPECT_EQ(Cash().Gold(), 100);
  EXPECT_EQ(Saved("0_Gold"), "100");
  // World 0 is current here, so saving also covers changed wallets of worlds that are not in use.
  EXPECT_EQ(Saved("1_Gold"), "7");
}

TEST_F(CurrencyTest, EveryChangeSendsOneGoldChangeWithChangeAndBalance) {
  double seenInHandler = -1;
  struct Reader {
    double* seen;
    void OnGold(const MsgArgs&) { *seen = CurrencyMgr::Instance().Gold(); }
  } reader{&seenInHandler};
  // A second listener beside the fixture's own: it reads the balance inside the handler, which
  // proves that the new balance is in place before the message goes out.
  SystemSend::RegisterMsg(SystemSendType::GoldChange,
                          BroadcastCallBack::Of<&Reader::OnGold>(&reader));

  Cash().AddCoin(100);
  EXPECT_EQ(seenInHandler, 100);
  Cash().MinusCoin(30.4);
  Cash().AddCoinReword(0);
  // 100 − 30.4 = 69.6 is rounded to 70, and the change sent is the whole −30, so change and
  // balance agree. A reward of 0 still sends a message.
  EXPECT_EQ(goldChanges, (std::vector<GoldChange>{{100, 100}, {-30, 70}, {0, 70}}));
}

TEST_F(CurrencyTest, NegativeAddIsAppliedWithAWarningAndSpendingMayGoBelowZero) {
  gf::log::ScopedCapture log;
  Cash().AddCoin(-5);
  EXPECT_EQ(log.Count("错误使用"), 1);
  Cash().AddCoinReword(-5);
  Cash().JustAddCoin(-5);
  // Only one of the last two calls adds a warning, but both amounts are applied: −5 − 5 − 5 − 10
  // gives the −25 below.
  EXPECT_EQ(log.Count("错误使用"), 2);
  Cash().MinusCoin(10);
  EXPECT_EQ(Cash().Gold(), -25);
  EXPECT_EQ(Saved("0_Gold"), "-25");
}

TEST_F(CurrencyTest, DiamondsAndNonFiniteAmountsChangeNothing) {
  Cash().SetGold(50);
  // SetGold() sends a GoldChange too; clearing it lets the check at the end see only what the
  // refused amounts cause.
  goldChanges.clear();
  gf::log::ScopedCapture log;
  Cash().AddDiamond(10);
  EXPECT_TRUE(log.Contains("当前没有使用钻石"));
  Cash().JustAddCoin(std::numeric_limits<double>::infinity());
  Cash().SetGold(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Cash().Gold(), 50);
  EXPECT_EQ(Saved("0_Gold"), "50");
  EXPECT_TRUE(goldChanges.empty());
}

TEST_F(CurrencyTest, DamagedSavedAmountReadsAsZeroAndStaysUntilTheNextChange) {
  struct Case {
    const char* stored;
    double expected;
    bool error;
  };
  // Spaces around the number, a plus sign, a fraction and an exponent are accepted, and 12.5 is
  // rounded to the even 12. Text that is a number only at its start is refused whole, so "12abc"
  // is not 12. "1e400" is too large for a double. Empty text counts as 0 without an error.
  const Case cases[] = {
      {"", 0, false},         {" 42 ", 42, false}, {"+8", 8, false}, {"12.5", 12, false},
      {"1.5e3", 1500, false}, {"12abc", 0, true},  {"nan", 0, true}, {"1e400", 0, true},
      {"--1", 0, true},       {"∞", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // New managers are needed for each text, as the balance of the case before would still be in
    // memory. The text is planted before the first Gold(), which is what loads it.
    Restart();
    LocalSave::SetString("0_Gold", c.stored);
    gf::log::ScopedCapture log;
    EXPECT_EQ(Cash().Gold(), c.expected);
    EXPECT_EQ(log.Contains("0_Gold"), c.error);
    // Reading leaves the damaged text in the store; only a changed balance replaces it, as the 0 +
    // 3 after the loop does.
    EXPECT_EQ(LocalSave::GetString("0_Gold"), c.stored);
  }
  Cash().JustAddCoin(3);
  EXPECT_EQ(Saved("0_Gold"), "3");
}

// A hundred contacts a frame change the balance a hundred times; the save is written once, with
// the last balance, and not again until the balance changes.
TEST_F(CurrencyTest, ChangedBalancesAreWrittenOnceWhenTheFrameEnds) {
  Cash().SetGold(5);
  Cash().SaveChanged();
  for (int i = 0; i < 100; ++i) Cash().JustAddCoin(1);
  EXPECT_EQ(LocalSave::GetString("0_Gold"), "5");
  // One message from SetGold() and one for each of the hundred adds: messages go out at once, only
  // the write waits.
  EXPECT_EQ(goldChanges.size(), 101u);
  Cash().SaveChanged();
  EXPECT_EQ(LocalSave::GetString("0_Gold"), "105");
  // A marker that a needless second write would replace with "105".
  LocalSave::SetString("0_Gold", "unchanged since");
  Cash().SaveChanged();
  EXPECT_EQ(LocalSave::GetString("0_Gold"), "unchanged since");
}

}  // namespace
