/*
 * Tests the count of played minutes and the new-day message, with a fake wall clock and hand-fed
 * frame times. Init reads the saved minute, seconds and date; Update then adds up frame time, and
 * the date is compared when a minute completes. A new day reaches CountDay through SystemSend.
 * Saved values therefore have to be written before Init, and the clock moved before the frames
 * that finish a minute.
 */
#include "frame/SystemSend.h"
#include "frame/TimeModule.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "support/FreshGameTest.h"

#include <limits>
#include <memory>

namespace {

class TimeModuleTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    UseFakeClock().now = {2025, 3, 7, 10, 30, 0};
    SystemSend::RegisterMsg(SystemSendType::DayGoby, BroadcastCallBack::Of<&CountDay>());
    // The counter is static and would otherwise carry over from the test before.
    dayChanges = 0;
  }
  // Plays frames of 0.5 s for the given seconds.
  static void Play(float seconds) {
    // Half a second is exact in binary, so 60 seconds give exactly 120 frames.
    for (float t = 0.0f; t < seconds; t += 0.5f) {
      gf::time::BeginFrame(0.5f);
      TimeModule::Instance().Update();
    }
  }
  static void CountDay(const MsgArgs&) { ++dayChanges; }

  static inline int dayChanges = 0;
};

TEST_F(TimeModuleTest, MinutePartlyPlayedIsResumedAfterARestart) {
  LocalSave::SetInt("CountMinute", 4);
  LocalSave::SetFloat("CountTimer_SAVEKEY", 59.9f);
  TimeModule::Instance().Init();
  // 59.9 + 0.09 is 59.99, just short of a minute; the next 0.01 completes it.
  gf::time::BeginFrame(0.09f);
  TimeModule::Instance().Update();
  EXPECT_EQ(TimeModule::Instance().CountMinute(), 4);
  gf::time::BeginFrame(0.01f);
  TimeModule::Instance().Update();
  EXPECT_EQ(TimeModule::Instance().CountMinute(), 5);
  EXPECT_EQ(LocalSave::GetInt("CountMinute"), 5);

  // Saving stores the seconds towards the next minute.
  SystemSend::SendMsg(SystemSendType::SaveGame);
  EXPECT_NEAR(LocalSave::GetFloat("CountTimer_SAVEKEY"), 0.0f, 1e-3f);
}

TEST_F(TimeModuleTest, FirstRunSendsOnTheFirstNewDayOnly) {
  TimeModule::Instance().Init();
  Play(60.0f);
  EXPECT_EQ(dayChanges, 0);  // same day
  EXPECT_FALSE(LocalSave::HasKey("LAST_DATE_TIME"));

  clock_->now = {2025, 3, 8, 0, 0, 5};
  // 119 frames leave the minute half a second short, so the date has not been compared yet.
  Play(59.5f);
  EXPECT_EQ(dayChanges, 0);  // tested only when a minute completes
  Play(0.5f);
  EXPECT_EQ(dayChanges, 1);
  // The stored date is the start of the day; the five seconds past midnight are dropped.
  EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME"), "3/8/2025 12:00:00 AM");
  Play(120.0f);
  EXPECT_EQ(dayChanges, 1);
}

TEST_F(TimeModuleTest, ClockTurnedBackNeverSendsNorMovesTheDayBack) {
  LocalSave::SetString("LAST_DATE_TIME", "3/7/2025 12:00:00 AM");
  TimeModule::Instance().Init();
  clock_->now = {2025, 3, 5, 9, 0, 0};
  Play(60.0f);
  EXPECT_EQ(dayChanges, 0);
  // Had the 5th been stored, this return to the 7th would count as a new day.
  clock_->now = {2025, 3, 7, 9, 0, 0};  // back to the stored day: still not new
  Play(60.0f);
  EXPECT_EQ(dayChanges, 0);
  EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME"), "3/7/2025 12:00:00 AM");
}

TEST_F(TimeModuleTest, UnreadableStoredDateCountsFromTodayAndIsKept) {
  LocalSave::SetString("LAST_DATE_TIME", "yesterday-ish");
  gf::log::ScopedCapture log;
  TimeModule::Instance().Init();
  EXPECT_EQ(log.Count("yesterday-ish"), 1);
  // The damaged text is copied to a key stamped with the fake clock's time, 10:30:00 on 7 March
  // 2025.
  EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME.damaged-20250307-103000"), "yesterday-ish");
  Play(60.0f);
  EXPECT_EQ(dayChanges, 0);
  EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME"), "yesterday-ish");
  clock_->now = {2025, 3, 8, 9, 0, 0};
  Play(60.0f);
  EXPECT_EQ(dayChanges, 1);
}

TEST_F(TimeModuleTest, MinuteCountStopsAtTheTopOfItsRange) {
  LocalSave::SetInt("CountMinute", std::numeric_limits<int>::max());
  TimeModule::Instance().Init();
  // Two minutes complete here; adding to the largest int would overflow, so the count has to stay
  // where it is.
  Play(120.0f);
  EXPECT_EQ(TimeModule::Instance().CountMinute(), std::numeric_limits<int>::max());
  EXPECT_EQ(LocalSave::GetInt("CountMinute"), std::numeric_limits<int>::max());
}

}  // namespace
