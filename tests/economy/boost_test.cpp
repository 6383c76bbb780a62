/*
 * Checks the income boost's countdown across play, backgrounding and restarts. Two times move
 * independently here: Play advances game time frame by frame, while the tests add to the fake
 * clock's seconds by hand for time away. A cold start is Leave, a clock change, Restart and Start,
 * in that order, so the remaining time has to survive in the store.
 */
#include "EconomyTest.h"

#include "economy/BoostModule.h"
#include "economy/OfflineModule.h"
#include "persistence/LocalSave.h"
#include "platform/Time.h"

namespace {

class BoostTest : public EconomyTest {
 protected:
  // The start-up order: the leave moment is read before the boost uses it.
  static void Start() {
    OfflineModule::Instance().Init();
    BoostModule::Instance().Init();
  }
  static void Play(float seconds, float dt = 0.25f) {
    for (float t = 0.0f; t < seconds; t += dt) {
      gf::time::BeginFrame(dt);
      BoostModule::Instance().Update();
    }
  }
  // What the app does on losing focus and on quitting: record the moment, then save.
  static void Leave() {
    OfflineModule::Instance().OnPause(true);
    SystemSend::SendMsg(SystemSendType::SaveGame);
  }
  static float Left() { return BoostModule::Instance().ContinueTimer; }
};

TEST_F(BoostTest, FirstStartHasNoBoost) {
  Start();
  EXPECT_EQ(Left(), 0.0f);
  EXPECT_FALSE(BoostModule::Instance().InBoost());
  EXPECT_EQ(BoostModule::Instance().BoostMul(), 1.0f);
}

TEST_F(BoostTest, CountdownDoublesIncomeUntilItRunsOut) {
  Start();
  BoostModule::Instance().StartBoost(1.0f);
  EXPECT_EQ(boostStates, std::vector<bool>{true});
  EXPECT_EQ(BoostModule::Instance().BoostMul(), 2.0f);
  // Three frames of 0.25 leave 0.25 of the second. The next two frames end the boost and then run
  // once past the end, which would expose a repeated message.
  Play(0.75f);
  EXPECT_TRUE(BoostModule::Instance().InBoost());
  Play(0.5f);
  EXPECT_FALSE(BoostModule::Instance().InBoost());
  EXPECT_EQ(BoostModule::Instance().BoostMul(), 1.0f);
  EXPECT_EQ(boostStates, (std::vector<bool>{true, false}));  // once, not every frame after
}

TEST_F(BoostTest, BuyingAgainExtendsTheBoost) {
  Start();
  BoostModule::Instance().StartBoost(1800.0f);
  Play(100.0f);
  // The new time is added to what is left: 1800 - 100 + 1800 = 3500.
  BoostModule::Instance().StartBoost(1800.0f);
  EXPECT_NEAR(Left(), 3500.0f, 0.01f);
}

TEST_F(BoostTest, AMonthOfBoostCountsDownFrameByFrame) {
  Start();
  BoostModule::Instance().StartBoost(30.0f * 86400.0f);
  const double before = BoostModule::Instance().ContinueTimer;
  // Floats near 2,592,000 lie 0.25 apart, so taking 1/60 straight off such a float would round
  // back to the same value and the boost would never shrink.
  Play(60.0f, 1.0f / 60.0f);
  EXPECT_NEAR(before - BoostModule::Instance().ContinueTimer, 60.0, 0.5);
}

TEST_F(BoostTest, TimeClosedIsTakenOffAtTheNextStart) {
  struct Case {
    int64_t closed;
    float expected;
  };
  const Case cases[] = {{200, 400.0f}, {600, 0.0f}, {700, 0.0f}, {0, 600.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closed);
    LocalSave::DeleteAll();
    Restart();
    Start();
    BoostModule::Instance().StartBoost(600.0f);
    Leave();
    clock_->utcSeconds += c.closed;
    // Also empties the recorded messages, so the check below sees only what the new start sends.
    Restart();
    Start();
    EXPECT_EQ(Left(), c.expected);
    EXPECT_TRUE(boostStates.empty());  // a boost used up while closed ends without a message
  }
}

TEST_F(BoostTest, BackgroundTimeCountsOnlyAtTheNextColdStart) {
  Start();
  BoostModule::Instance().StartBoost(600.0f);
  Leave();  // to the background
  clock_->utcSeconds += 700;
  OfflineModule::Instance().OnPause(false);  // back, same run
  EXPECT_EQ(Left(), 600.0f);
  EXPECT_EQ(offlineGains, std::vector<float>{700.0f});

  Play(100.0f, 0.5f);
  clock_->utcSeconds += 100;
  // Replaces the earlier leave moment, so only the 150 closed seconds come off: 600 - 100 - 150 =
  // 350.
  Leave();                    // quit
  clock_->utcSeconds += 150;  // closed
  Restart();
  Start();
  EXPECT_NEAR(Left(), 350.0f, 0.01f);
}

TEST_F(BoostTest, ClockSetBackDoesNotAddBoostTime) {
  Start();
  BoostModule::Instance().StartBoost(600.0f);
  Leave();
  // The time away comes out as -5000 and must count as zero, not lengthen the boost to 5600.
  clock_->utcSeconds -= 5000;
  Restart();
  Start();
  EXPECT_EQ(Left(), 600.0f);
}

TEST_F(BoostTest, SavedTimeOfAnotherTypeReadsAsOff) {
  LocalSave::SetString("BOOST_SAVE_KEY", "lots");
  Start();
  EXPECT_EQ(Left(), 0.0f);
}

}  // namespace
