/*
 * Follows a rewarded press from the button to the paid callback. Tickets pay even when no advert
 * is ready or the day's cap is reached; otherwise an advert must be ready and the kind's daily
 * count still open. Presses go through ZorAdMgr and the counts are read back from NotAdsMgr. A
 * second Start rebuilds both managers over the same store, which tells saved state from state held
 * in memory.
 */
#include "monetization/AdTest.h"

#include "frame/SystemSend.h"
#include "persistence/LocalSave.h"

namespace {

const gf::publisher::Options kSandbox{.sandboxAds = true, .sandboxStore = false};

TEST_F(AdTest, OfflineNoAdvertIsReadySoNothingPays) {
  EXPECT_FALSE(ZorAdMgr::Instance().IsRewardADReady());
  gf::log::ScopedCapture log;
  EXPECT_FALSE(Press(ADType::Cach));
  EXPECT_TRUE(log.Contains("tip: AD not ready"));
  EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::FreeUpgrade), 0);
}

TEST_F(AdTest, TicketsPayWithoutAnAdvertOneAtATimeAndArePersisted) {
  Tickets().GetCard(3);
  // GetCard announces a change as well, so the counter is cleared to count the three spends alone.
  ticketChanges = 0;
  for (int left : {2, 1, 0}) {
    EXPECT_TRUE(Press(ADType::Prop));
    EXPECT_EQ(Tickets().SkinADTime(), left);
  }
  EXPECT_EQ(ticketChanges, 3);
  EXPECT_FALSE(Press(ADType::Prop));  // offline and out of tickets
  Tickets().GetCard(2);
  Start({});
  EXPECT_EQ(Tickets().SkinADTime(), 2);
}

TEST_F(AdTest, TicketsStillPayAtTheCapAndCountTowardsIt) {
  // Written after init, so the 11 below shows that the press adds to the stored count, not to a
  // copy taken at init.
  LocalSave::SetInt("Reward_Plus_FreeUpgrade", 10);
  Tickets().GetCard(1);
  EXPECT_TRUE(Press(ADType::FreeUpgrade));
  EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::FreeUpgrade), 11);
  EXPECT_EQ(Tickets().SkinADTime(), 0);
}

TEST_F(AdTest, CappedKindsPayTenTimesADayThenWaitForTheNextDay) {
  Start(kSandbox);
  EXPECT_EQ(PressTimes(ADType::FreeUpgrade, 10), 10);
  EXPECT_EQ(NotAdsMgr::Instance().GetRemainRemoveADTime(ADType::FreeUpgrade), 0);
  {
    gf::log::ScopedCapture log;
    EXPECT_FALSE(Press(ADType::FreeUpgrade));
    EXPECT_TRUE(log.Contains("tip: Waiting to refresh!"));
  }
  Start(kSandbox);  // the count survives a restart
  EXPECT_FALSE(Press(ADType::FreeUpgrade));
  // The message alone clears the count; the fake clock has not moved.
  SystemSend::SendMsg(SystemSendType::DayGoby);
  EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::FreeUpgrade), 0);
  EXPECT_TRUE(Press(ADType::FreeUpgrade));
}

TEST_F(AdTest, CrateAdvertsAreNeverCapped) {
  Start(kSandbox);
  for (ADType type : {ADType::Cach, ADType::Prop}) {
    SCOPED_TRACE(gf::EnumName(type));
    EXPECT_EQ(PressTimes(type, 12), 12);
    // Uncapped kinds also report 0, so this number alone does not mean that the next press is
    // refused.
    EXPECT_EQ(NotAdsMgr::Instance().GetRemainRemoveADTime(type), 0);
  }
}

TEST_F(AdTest, ASuccessPaysTheStoredActionOnce) {
  int paid = 0;
  ZorAdMgr& ads = ZorAdMgr::Instance();
  ads.rewardDoneCallBack = [&] { ++paid; };
  ads.SuccessRewardAD();
  ads.SuccessRewardAD();  // a second report of the same advert
  EXPECT_EQ(paid, 1);
}

}  // namespace
