/*
 * Checks the upgrade grades of ball and income gears: price, limits, saving, and the message sent
 * when a grade rises. A grade belongs to one world and one gear type and is stored under a key
 * made of both. Upgrade raises it by one, saves it and sends GearUpgradeInfoUp, while SetGrade is
 * used to place a track at a given grade without that message.
 */
#include "GearTest.h"

#include "economy/CurrencyMgr.h"
#include "frame/Send.h"
#include "gears/Constant.h"
#include "gears/UpgradeMgr.h"
#include "persistence/LocalSave.h"

#include <vector>

namespace {

using UpgradeTest = GearTest;

// Listener for GearUpgradeInfoUp: argument 0 is the world, argument 1 the track that rose. The
// pointers are kept to compare identity with the track in UpgradeMgr.
struct Raised {
  std::vector<int> worlds;
  std::vector<const UpgradeInfo*> tracks;
  void On(const MsgArgs& a) {
    worlds.push_back(a[0].As<int>());
    tracks.push_back(a[1].As<UpgradeInfo*>());
  }
};

// Looks up the current world's tracks on each call, so it follows SetCurWorldIndex; a stored
// reference would stay with the world it was taken from.
UpgradeWorldInfo& Tracks() { return UpgradeMgr::Instance().GetUpgradeInfo(); }

TEST_F(UpgradeTest, AFreshWorldStartsAtGradeOneUnderItsKeys) {
  EXPECT_EQ(UpgradeMgr::Instance().GetCurBallLV(), 1);
  EXPECT_EQ(UpgradeMgr::Instance().GetCurIncomeLV(), 1);
  EXPECT_EQ(Tracks().BallGear.GetGrade_SAVE_KEY(), "Ball_0_SAVE_KEY");
  EXPECT_EQ(Tracks().IncomeGear.GetGrade_SAVE_KEY(), "Income_0_SAVE_KEY");
  EXPECT_EQ(Tracks().BallGear.UpgradePrice(), 6000.0);
  EXPECT_EQ(Tracks().IncomeGear.MaxLV, 30);
  // A type outside the enum reads as grade 1, the lowest valid one, rather than failing.
  EXPECT_EQ(UpgradeMgr::Instance().GetCurLV(static_cast<GearType>(7)), 1);
}

TEST_F(UpgradeTest, CanUpgradeNeedsThePriceAndAGradeBelowTheTop) {
  struct Case {
    int32_t grade;
    double cash;
    bool can;
    bool max;
  };
  const double price29 = Constant::GetGearUpgradePrice(29);
  // Cash equal to the price is enough, and one less is not. Grade 29 can still rise to 30; at 30
  // no amount of cash helps, which the 1e300 shows.
  const Case cases[] = {{1, 5999.0, false, false}, {1, 6000.0, true, false},
                        {29, price29, true, false}, {30, 1e300, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "grade " << c.grade << " cash " << c.cash);
    Tracks().BallGear.SetGrade(c.grade);
    CurrencyMgr::Instance().SetGold(c.cash);
    EXPECT_EQ(Tracks().BallGear.CanUpgarade(), c.can);
    EXPECT_EQ(Tracks().BallGear.IsReachMax(), c.max);
  }
}

TEST_F(UpgradeTest, UpgradeRaisesSavesAndAnnouncesOnceAndStopsAtTheTop) {
  Raised raised;
  Send::RegisterMsg(SendType::GearUpgradeInfoUp, BroadcastCallBack::Of<&Raised::On>(&raised));
  UpgradeInfo& ball = Tracks().BallGear;
  ball.Upgrade();
  EXPECT_EQ(ball.Grade(), 2);
  EXPECT_EQ(LocalSave::GetInt("Ball_0_SAVE_KEY"), 2);
  EXPECT_EQ(raised.worlds, (std::vector{0}));
  EXPECT_EQ(raised.tracks, (std::vector<const UpgradeInfo*>{&ball}));

  // Setting the grade sends nothing, so the message count stays at 1 here. The Upgrade that
  // follows at grade 30 changes nothing and must stay silent too, or listeners would react to a
  // rise that didn't happen.
  ball.SetGrade(30);
  ball.Upgrade();
  EXPECT_EQ(ball.Grade(), 30);
  EXPECT_EQ(raised.worlds.size(), 1u);
  Send::UnregisterMsg(SendType::GearUpgradeInfoUp, BroadcastCallBack::Of<&Raised::On>(&raised));
}

TEST_F(UpgradeTest, GradesBelongToOneWorldAndOneTrack) {
  GearWorldInfoMgr::Instance().SetCurWorldIndex(3);
  Tracks().IncomeGear.Upgrade();
  Tracks().IncomeGear.Upgrade();
  // Two upgrades from grade 1 give 3, while the ball track of the same world stays at 1.
  EXPECT_EQ(UpgradeMgr::Instance().GetCurLV(GearType::Income), 3);
  EXPECT_EQ(UpgradeMgr::Instance().GetCurLV(GearType::Ball), 1);
  EXPECT_EQ(LocalSave::GetInt("Income_3_SAVE_KEY"), 3);
  GearWorldInfoMgr::Instance().SetCurWorldIndex(0);
  EXPECT_EQ(UpgradeMgr::Instance().GetCurIncomeLV(), 1);

  // A new run reads the grades back.
  ResetAllSingletons();
  // The reset dropped the managers' memory but not the saves, so the world manager reads its
  // indexes again before world 3 is chosen.
  GearWorldInfoMgr::Instance().Init();
  GearWorldInfoMgr::Instance().SetCurWorldIndex(3);
  EXPECT_EQ(UpgradeMgr::Instance().GetCurIncomeLV(), 3);
}

TEST_F(UpgradeTest, ASavedGradeOutsideTheTrackIsCappedIntoIt) {
  struct Case {
    int saved;
    int32_t read;
  };
  const Case cases[] = {{0, 1}, {-4, 1}, {30, 30}, {99, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    LocalSave::SetInt("Ball_0_SAVE_KEY", c.saved);
    // InitGrade reads the saved number again and limits it to 1 to 30, so 0 and -4 become 1 and 99
    // becomes 30.
    Tracks().BallGear.InitGrade();
    EXPECT_EQ(Tracks().BallGear.Grade(), c.read);
  }
}

}  // namespace
