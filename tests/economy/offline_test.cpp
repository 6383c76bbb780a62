/*
 * Checks how the time away is measured from the moment of leaving, which is stored as text under
 * OfflineDate. Init() works out the gap since the last run; OnPause(true) records a moment, and
 * OnPause(false) reports the gap as OfflineTimeGain. The fake clock moves only when a test changes
 * it, so the gaps are exact.
 */
#include "EconomyTest.h"

#include "economy/CurrencyMgr.h"
#include "economy/OfflineModule.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

namespace {

using OfflineTest = EconomyTest;

OfflineModule& Offline() { return OfflineModule::Instance(); }

TEST_F(OfflineTest, FirstStartHasNoGap) {
  Offline().Init();
  // 0 stands for never recorded. It must not be used as a moment, or the gap would be the whole
  // 1'700'000'000 s of the clock.
  EXPECT_EQ(Offline().OfflineDate(), 0);
  EXPECT_EQ(Offline().InitGapTime(), 0.0f);
  EXPECT_EQ(Offline().CountOffTime(), 0);
}

TEST_F(OfflineTest, ColdStartMeasuresTheTimeSinceTheLastLeave) {
  LocalSave::SetString("OfflineDate", std::to_string(clock_->utcSeconds - 700));
  gf::log::ScopedCapture log;
  Offline().Init();
  EXPECT_EQ(Offline().InitGapTime(), 700.0f);
  EXPECT_TRUE(log.Contains("initGapTime ：700"));
  clock_->utcSeconds += 5;
  // CountOffTime() follows the clock: the 700 s at the start plus the 5 s since.
  EXPECT_EQ(Offline().CountOffTime(), 705);
}

TEST_F(OfflineTest, PauseEventsBeforeInitAreIgnored) {
  Offline().OnPause(true);
  Offline().OnPause(false);
  // A write before Init() would replace the last run's moment before its gap has been measured.
  EXPECT_FALSE(LocalSave::HasKey("OfflineDate"));
  EXPECT_TRUE(offlineGains.empty());
}

TEST_F(OfflineTest, ReturningSendsTheTimeAwayAndChangesNoBalance) {
  Offline().Init();
  CurrencyMgr::Instance().SetGold(500);
  // Drops the message of SetGold(), so that the last check sees only what the return sends.
  goldChanges.clear();
  const int64_t left = clock_->utcSeconds;
  Offline().OnPause(true);
  EXPECT_EQ(LocalSave::GetString("OfflineDate"), std::to_string(left));
  EXPECT_TRUE(offlineGains.empty());

  clock_->utcSeconds += 300;
  gf::log::ScopedCapture log;
  Offline().OnPause(false);
  EXPECT_EQ(offlineGains, std::vector<float>{300.0f});
  EXPECT_TRUE(log.Contains("OffTime :300"));
  EXPECT_EQ(Offline().OfflineDate(), left + 300);  // the next gap counts from the return
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 500);
  EXPECT_TRUE(goldChanges.empty());
}

// Only the game writes the key, as the seconds of a moment: anything else is kept aside and
// counts as never, so that the gap to now cannot overflow.
TEST_F(OfflineTest, DamagedLeaveMomentReadsAsNeverRecordedAndIsKeptAside) {
  // An exponent, the smallest int64, a negative number, one too far ahead and a leading space: the
  // text must be plain digits within range. Unlike a saved gold amount, it may not have spaces
  // around it.
  const char* damaged[] = {"17e8", "-9223372036854775808", "-1", "253402300800", " 5"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    ResetProcessState();
    UseFakeClock().utcSeconds = 1'700'000'000;
    LocalSave::SetString("OfflineDate", text);
    gf::log::ScopedCapture log;
    Offline().Init();
    EXPECT_TRUE(log.Contains("OfflineDate is damaged"));
    EXPECT_EQ(Offline().OfflineDate(), 0);
    EXPECT_EQ(Offline().InitGapTime(), 0.0f);
    EXPECT_EQ(Offline().CountOffTime(), 0);
    // The text stays under its own key as well as in the copy. The copy's name carries the epoch
    // here, although utcSeconds is 1'700'000'000.
    EXPECT_EQ(LocalSave::GetString("OfflineDate"), text);
    EXPECT_EQ(LocalSave::GetString("OfflineDate.damaged-19700101-000000"), text);
  }
}

}  // namespace
