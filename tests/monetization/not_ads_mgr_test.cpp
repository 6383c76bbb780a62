/*
 * Checks what each kind of advert removal does to interstitials and rewarded presses, and how a
 * removal survives a restart, runs out or fails to load. The state is either written to LocalSave
 * before Start, so that init picks it up, or set through NotAdsMgr's own calls. Expiry depends on
 * two things, the fake clock and the frame time given to Update, and the expiry test moves them
 * separately.
 */
#include "monetization/AdTest.h"

#include "frame/SystemSend.h"
#include "persistence/LocalSave.h"

namespace {

int gRefreshPurch = 0;
void OnRefreshPurch(const MsgArgs&) { ++gRefreshPurch; }

TEST_F(AdTest, RemovalDecidesWhatInterstitialsAndRewardsDo) {
  struct Case {
    RemoveADType removal;
    bool interstitialRequested;
    bool rewardPaidOffline;
  };
  // Inter stops interstitials only. Plus and Limit also stop them, and pay rewards with no advert
  // ready.
  const Case cases[] = {{RemoveADType::None, true, false},
                        {RemoveADType::Inter, false, false},
                        {RemoveADType::Plus, false, true},
                        {RemoveADType::Limit, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(gf::EnumName(c.removal));
    LocalSave::SetInt(NotAdsMgr::REMOVE_AD_KEY, static_cast<int>(c.removal));
    LocalSave::SetInt(NotAdsMgr::LimitAD_Days, 3);
    // Bought now and lasting 3 days, so the Limit case is still running when Start loads it.
    LocalSave::SetString(NotAdsMgr::Purchase_AD_TIME, std::to_string(clock_->utcSeconds));
    Start({});
    gf::log::ScopedCapture log;
    ZorAdMgr::Instance().ShowInterstitialAD(ADType::WhenUpgrade, [] {});
    // Offline no advert opens and closes to run the action, so one still queued shows that the
    // request got past the removal check.
    EXPECT_EQ(ZorAdMgr::Instance().InterCloseCallBack.size(), c.interstitialRequested ? 1u : 0u);
    EXPECT_EQ(log.Contains("Skip Inter! IsRemoveAD_" + std::string(gf::EnumName(c.removal)) + ":InterTime_false"),
              !c.interstitialRequested);
    EXPECT_EQ(Press(ADType::Cach), c.rewardPaidOffline);
  }
}

TEST_F(AdTest, RemovalStillKeepsTheDailyCap) {
  NotAdsMgr::Instance().RemoveAdForever();
  // There are no tickets and no adverts here, so the removal pays all ten; the eleventh press
  // meets the cap.
  EXPECT_EQ(PressTimes(ADType::Spin, 11), 10);
  EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::Spin), 10);
}

TEST_F(AdTest, APermanentRemovalIsNeverNarrowed) {
  NotAdsMgr::Instance().RemoveAdForever();
  NotAdsMgr::Instance().RemoveAds(RemoveADType::Inter);
  Start({});
  EXPECT_EQ(NotAdsMgr::Instance().GetRemoveADType(), RemoveADType::Plus);
}

TEST_F(AdTest, ATimedRemovalRunsOutAfterItsDays) {
  gRefreshPurch = 0;
  SystemSend::RegisterMsg(SystemSendType::RefreshPurchView, BroadcastCallBack::Of<&OnRefreshPurch>());
  NotAdsMgr& notAds = NotAdsMgr::Instance();
  notAds.RemoveAdLimitDay(2);
  EXPECT_EQ(notAds.GetRemainTime(), 2 * NotAdsMgr::OneDay);
  // One second is left at this point, so the full-second Update below does run its check and still
  // keeps Limit.
  clock_->utcSeconds += 2 * NotAdsMgr::OneDay - 1;
  notAds.Update(1.0f);
  EXPECT_EQ(notAds.GetRemoveADType(), RemoveADType::Limit);
  clock_->utcSeconds += 1;
  notAds.Update(0.5f);  // checked once a second only
  EXPECT_EQ(notAds.GetRemoveADType(), RemoveADType::Limit);
  gf::log::ScopedCapture log;
  notAds.Update(0.5f);
  EXPECT_EQ(notAds.GetRemoveADType(), RemoveADType::None);
  EXPECT_TRUE(log.Contains("移除广告去除"));
  EXPECT_EQ(LocalSave::GetInt(NotAdsMgr::REMOVE_AD_KEY, -1), 0);
  EXPECT_EQ(gRefreshPurch, 1);
}

TEST_F(AdTest, CorruptRemovalValuesReadAsNoRemoval) {
  LocalSave::SetInt(NotAdsMgr::REMOVE_AD_KEY, 7);
  LocalSave::SetString(NotAdsMgr::Purchase_AD_TIME, "yesterday");
  LocalSave::SetInt(ZorSkinADTicket::SkinADTime_SAVE_KEY, -4);
  gf::log::ScopedCapture log;
  Start({});
  EXPECT_EQ(NotAdsMgr::Instance().GetRemoveADType(), RemoveADType::None);
  // The unreadable time counts as 0 and no days are stored, so the remaining time is 0 -
  // 1,700,000,000.
  EXPECT_EQ(NotAdsMgr::Instance().GetRemainTime(), -clock_->utcSeconds);
  EXPECT_EQ(Tickets().SkinADTime(), 0);
  EXPECT_TRUE(log.Contains("REMOVE_AD_KEY holds 7"));
  EXPECT_EQ(LocalSave::GetString(NotAdsMgr::Purchase_AD_TIME), "yesterday");  // nothing overwritten
}

}  // namespace
