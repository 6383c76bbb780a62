/*
 * Checks how shop offers are priced, bought, refilled, re-levelled, saved and read back. Tests put
 * purchase counts or whole offers into LocalSave before the store reads them, act through Store()
 * or BuyOnto, then look at gold, board, messages and saved records. The managers are singletons,
 * so ResetAllSingletons plays the part of a restart: what they hold in memory goes, while
 * LocalSave keeps its data. A purchase sends HasBuyOne and raises the saved count, which in turn
 * raises later prices.
 */
#include "StoreTest.h"

#include "frame/Send.h"
#include "gears/Constant.h"
#include "gears/UpgradeMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Listener for HasBuyOne: argument 0 is the slot, argument 1 the offer that was sold. Type and
// level are copied out while the message is handled, so the later checks don't depend on how long
// the sold item lives once its slot is refilled.
struct Bought {
  std::vector<int> slots;
  std::vector<GearType> types;
  std::vector<int32_t> levels;
  void On(const MsgArgs& a) {
    slots.push_back(a[0].As<int>());
    const GearStoneItem* item = a[1].As<GearStoneItem*>();
    types.push_back(item->GeatType());
    levels.push_back(item->LV());
  }
};

// With an empty board the flying reward is its minimum, 2000, so the floor is
// 2000 × WaitingSecond / 180 with WaitingSecond = m × (2 × ball grade + 13).
TEST_F(StoreTest, PriceIsTheCurveWithinTheEarningsFloorAndCutToItWhenOutOfReach) {
  struct Case {
    int32_t lv;
    int32_t ballGrade;
    int32_t purchases;
    double cash;
    double expected;
  };
  // 1.5^29 is about 127834, so this price is about 67282, far above the floor of 166.67 for grade
  // 1. That gap lets the same offer show both outcomes: cut to the floor with no cash, left on the
  // curve with 1e9.
  const double curveLv1At20 = (std::pow(1.5, 29) + 2.0) / static_cast<double>(1.9f);
  const Case cases[] = {
      {1, 1, 0, 0.0, 2000.0 * 15 / 180},                 // curve 21.3 is below the floor
      {1, 4, 0, 0.0, 2000.0 * 21 / 180},                 // a higher ball grade raises the floor
      {2, 1, 0, 0.0, 2000.0 * 15 * 1.2 / 180},           // level 2 waits 1.2 times longer
      {1, 1, 20, 0.0, 2000.0 * 15 / 180},                // out of reach: cut to the floor
      {1, 1, 20, 1e9, curveLv1At20},                     // affordable: the curve stands
      {2, 1, 13, 1e9, Constant::GetGearPrice(2, 0)},     // level 2 counts 13 purchases less
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lv " << c.lv << " grade " << c.ballGrade << " bought "
                                    << c.purchases << " cash " << c.cash);
    // Reset before the case's own values are set, so no manager carries a grade or count over from
    // the case before. Saved data outlasts the reset, which is why each case writes its purchase
    // count, even when it is 0.
    ResetAllSingletons();
    LocalSave::SetInt("BuyTime_SAVE_KEY_W0_TBall", c.purchases);
    UpgradeMgr::Instance().GetUpgradeInfo().BallGear.SetGrade(c.ballGrade);
    SetCash(c.cash);
    // The tolerance scales with the expected price, since the cases run from about 167 to tens of
    // thousands.
    EXPECT_NEAR(GearStoneItem::GetPrice(c.lv, GearType::Ball), c.expected, c.expected * 1e-6);
  }
}

TEST_F(StoreTest, LevelTwoAtNoPurchasesUsesTheShiftedCountWellBelowTheCurveAtThirteen) {
  // Nothing is bought yet, so the count is 0 less the level's offset: 0 - 13 = -13. A negative
  // count is a valid input to the price curve and must not be clamped to 0.
  EXPECT_EQ(GearStoneBuyTimeMgr::Instance().GetHasBuyTime(0, 2), -13);
  // Asks the bare curve, without the earnings floor that GearStoneItem::GetPrice adds; the floor
  // for level 2 at ball grade 1 would be 200.
  EXPECT_NEAR(Constant::GetGearPrice(2, -13), 16.0687, 1e-3);
  EXPECT_EQ(GearStoneBuyTimeMgr::OffsetBuyTime(1), 0);
  EXPECT_EQ(GearStoneBuyTimeMgr::OffsetBuyTime(3), 16);
}

// RealPrice keeps the computed price while Price is what the player pays, and the two differ only
// while the board is empty. The first purchase therefore leaves gold at 500, and as soon as that
// gear stands on the board the next offer costs its RealPrice.
TEST_F(StoreTest, TheFirstGearOfAnEmptyBoardIsFree) {
  Board().SetUp();
  SetCash(500.0);
  GearStoneItem* offer = Store().GetStone(0);
  ASSERT_NE(offer, nullptr);
  EXPECT_GT(offer->RealPrice(), 0.0);
  EXPECT_EQ(offer->Price(), 0.0);
  EXPECT_TRUE(Store().HasAnyCanBuy());

  ASSERT_TRUE(BuyOnto(0, {3, 1}));
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 500.0);
  GearStoneItem* next = Store().GetStone(1);
  EXPECT_EQ(next->Price(), next->RealPrice());
}

TEST_F(StoreTest, NewOffersAreBallGearsOnlyWhilePoorWithASmallBoard) {
  struct Case {
    double cash;
    int gears;
    bool ballOnly;
  };
  // In order of board size: gears are added as the cases go.
  const Case cases[] = {{50.0, 2, true}, {150.0, 2, false}, {100.0, 3, true}, {50.0, 4, false}};
  Board().SetUp();
  // Indexed by the current gear count, so each added gear takes the next unused cell. Gears are
  // not removed between cases, so the counts in the case list must not go down.
  const CellIndex cells[] = {{2, 0}, {3, 1}, {3, 2}, {2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cash " << c.cash << " gears " << c.gears);
    while (Board().GearNum() < c.gears) Place(GearType::Ball, 1, cells[Board().GearNum()]);
    ASSERT_EQ(Board().GearNum(), c.gears);
    // The cases pin both limits: 100 cash with 3 gears still gives ball gears only, while either
    // 150 cash or a fourth gear brings back the mix.
    SetCash(c.cash);
    int balls = 0;
    constexpr int draws = 400;
    for (int i = 0; i < draws; ++i) balls += Store().GetNewShopItem()->GeatType() == GearType::Ball;
    if (c.ballOnly) {
      EXPECT_EQ(balls, draws);
    } else {
      // With an even split, 400 draws give 200 ball gears on average with a standard deviation of
      // 10. The bounds 160 and 240 lie four deviations out, so a chance failure is very rare while
      // a clear bias is still caught.
      EXPECT_GT(balls, draws * 4 / 10);
      EXPECT_LT(balls, draws * 6 / 10);
    }
  }
}

TEST_F(StoreTest, BuyingReplacesOnlyThatSlotAndCountsUnderTheBallKey) {
  // The world is chosen before the store is first used, so that it loads the offers saved for
  // world 2 below and counts purchases under that world's key.
  GearWorldInfoMgr::Instance().SetCurWorldIndex(2);
  SaveOffer(0, GearType::Ball, 1, 10.0, 2);
  SaveOffer(1, GearType::Income, 2, 20.0, 2);
  SaveOffer(2, GearType::Ball, 3, 30.0, 2);
  SetCash(1000.0);
  Bought bought;
  // The callback holds the address of a local object, so the same pair of method and object has to
  // be unregistered before the test returns.
  Send::RegisterMsg(SendType::HasBuyOne, BroadcastCallBack::Of<&Bought::On>(&bought));

  Store().BuyGear(1, 20.0);
  Store().BuyGear(9, 30.0);  // clamped to the last slot

  // Slot 9 is reported as 2, the slot really sold, so listeners can use the number as an index.
  EXPECT_EQ(bought.slots, (std::vector{1, 2}));
  EXPECT_EQ(bought.types, (std::vector{GearType::Income, GearType::Ball}));
  EXPECT_EQ(bought.levels, (std::vector{2, 3}));
  // The price passed to BuyGear is what gets charged: 1000 - 20 - 30 = 950.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 950.0);
  // Both sales raise one counter, although one of them was an income gear. The counter belongs to
  // the world: nothing is written for Income or for world 0.
  EXPECT_EQ(LocalSave::GetInt("BuyTime_SAVE_KEY_W2_TBall"), 2);
  EXPECT_FALSE(LocalSave::HasKey("BuyTime_SAVE_KEY_W2_TIncome"));
  EXPECT_FALSE(LocalSave::HasKey("BuyTime_SAVE_KEY_W0_TBall"));
  const GearStoneItem* kept = Store().GetStone(0);
  EXPECT_EQ(kept->GeatType(), GearType::Ball);
  EXPECT_EQ(kept->LV(), 1);
  EXPECT_EQ(kept->RealPrice(), 10.0);
  // The refills are saved at once.
  const auto saved = LoadRecord<GearInfoWithPrice>("GearStoneItem_SAVE_KEY_W2_1");
  ASSERT_TRUE(saved.has_value());
  // Exact equality holds because the record must carry the very price the new offer shows;
  // otherwise a restart would change it.
  EXPECT_EQ(saved->price, Store().GetStone(1)->RealPrice());

  // Outside the playing state purchases are not counted.
  GearStoneBuyTimeMgr::Instance().ClearMsg();
  // After ClearMsg the counter no longer follows purchases, so this third sale goes through with
  // the saved count still at 2.
  Store().BuyGear(0, 0.0);
  EXPECT_EQ(LocalSave::GetInt("BuyTime_SAVE_KEY_W2_TBall"), 2);
  Send::UnregisterMsg(SendType::HasBuyOne, BroadcastCallBack::Of<&Bought::On>(&bought));
}

// One more purchase at 2147483647 must saturate, since signed overflow is undefined in C++ and a
// wrapped count would turn prices tiny. The level 30 offset, 97, is still subtracted when reading:
// 2147483550.
TEST_F(StoreTest, APurchaseCountAtTheTopOfItsRangeStaysThere) {
  LocalSave::SetInt("BuyTime_SAVE_KEY_W0_TBall", std::numeric_limits<int32_t>::max());
  GearStoneBuyTimeMgr::Instance().AddHasBuyTime(0);
  EXPECT_EQ(LocalSave::GetInt("BuyTime_SAVE_KEY_W0_TBall"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(GearStoneBuyTimeMgr::Instance().GetHasBuyTime(0, 30), std::numeric_limits<int32_t>::max() - 97);
}

TEST_F(StoreTest, ABoughtOfferBecomesTheBoardGearAndCountsAsAPurchase) {
  Board().SetUp();
  // A gear already on the board keeps the offer from being free, so the price can be checked
  // against the gold spent.
  Place(GearType::Ball, 1, {2, 0});
  SetCash(1000.0);
  // Taken before buying, because the slot is refilled by the purchase. Holding the shared pointer
  // also keeps the gear alive, so its address can't be reused and the comparison with the refill
  // at the end means something.
  const std::shared_ptr<GearInfo> offered = Store().GetStoneGear(0);
  const double price = Store().GetStonePrice(0);
  ASSERT_TRUE(BuyOnto(0, {3, 1}));
  // Compares pointers: the board takes over the offered gear object itself, not a copy.
  EXPECT_EQ(Board().GetView({3, 1})->GearInfo(), offered);
  EXPECT_GT(price, 0.0);
  // The half unit allows for rounding to whole cash: a price of 166.67 would leave 833.33, held as
  // 833.
  EXPECT_NEAR(CurrencyMgr::Instance().Gold(), 1000.0 - price, 0.5);  // cash is whole
  EXPECT_EQ(GearStoneBuyTimeMgr::Instance().GetHasBuyTime(0, 1), 1);
  EXPECT_NE(Store().GetStoneGear(0), offered);
}

TEST_F(StoreTest, AnUpgradeReLevelsTheStandingOffersOfItsTypeOnly) {
  SaveOffer(0, GearType::Ball, 1, 5.0);
  SaveOffer(1, GearType::Income, 1, 6.0);
  SaveOffer(2, GearType::Ball, 1, 7.0);
  // Loads the three saved offers first, so they are standing in the store when Upgrade announces
  // the new grade.
  Store().GetInshopGears();
  SetCash(1e9);
  UpgradeInfo& ball = UpgradeMgr::Instance().GetUpgradeInfo().BallGear;
  ball.SetGrade(3);
  // Raises the grade from 3 to 4, and the standing ball offers take that grade as their level.
  ball.Upgrade();

  for (int slot : {0, 2}) {
    const GearStoneItem* item = Store().GetStone(slot);
    EXPECT_EQ(item->LV(), 4);
    EXPECT_EQ(item->RealPrice(), GearStoneItem::GetPrice(4, GearType::Ball));
    // The re-levelled offer is written back at once, so a restart would not bring back level 1.
    EXPECT_EQ(LoadRecord<GearInfoWithPrice>(GearStoneMgr::GetGearStoneItem_SAVE_KEY(0, slot))->LV, 4);
  }
  EXPECT_EQ(Store().GetStone(1)->LV(), 1);
  // The income offer keeps its saved price of 6.0, although a recomputed one would come out
  // higher, which shows that it was not touched.
  EXPECT_EQ(Store().GetStone(1)->RealPrice(), 6.0);
  // New ball offers come at the new grade.
  EXPECT_EQ(Store().GetNewShopItem(GearType::Ball)->LV(), 4);
}

TEST_F(StoreTest, OffersSurviveABattleEndAndARestartWithTheirSavedPrices) {
  const GearStoneMgr::Offers& first = Store().GetInshopGears();
  std::vector<GearInfoWithPrice> made;
  // Copies the offers while they exist: first is a reference into the store, and SetOff empties
  // the dictionary.
  for (const auto& item : first) made.push_back(item->ToSaved());
  Store().SetOff();
  EXPECT_TRUE(Store().InShopGearDict.empty());
  ResetAllSingletons();
  // Cash and grades changed since: stored prices are not recomputed.
  SetCash(1e9);
  UpgradeMgr::Instance().GetUpgradeInfo().BallGear.SetGrade(9);
  for (int slot = 0; slot < GearStoneMgr::MaxShopNum; ++slot) {
    SCOPED_TRACE(slot);
    const GearStoneItem* item = Store().GetStone(slot);
    EXPECT_EQ(item->GeatType(), made[slot].GearType);
    EXPECT_EQ(item->LV(), made[slot].LV);
    EXPECT_EQ(item->RealPrice(), made[slot].price);
  }
  // Slots run from 0 to 2. Unlike BuyGear, which clamps the slot, these getters answer null
  // outside the range.
  EXPECT_EQ(Store().GetStone(3), nullptr);
  EXPECT_EQ(Store().GetStoneGear(-1), nullptr);
}

TEST_F(StoreTest, ADamagedSavedOfferIsReplacedAndTheOthersKept) {
  // One fault per text: no JSON at all, a level below 1, a level above 30, an unknown type, a
  // negative price, and a level of the wrong JSON type. The remaining fields are valid, so a
  // failing case points at one check.
  const char* damaged[] = {
      "not json",
      R"({"GearType": 1, "LV": 0, "price": 5})",
      R"({"GearType": 0, "LV": 31, "price": 5})",
      R"({"GearType": 7, "LV": 2, "price": 5})",
      R"({"GearType": 1, "LV": 2, "price": -5})",
      R"({"GearType": 1, "LV": "two", "price": 5})",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    // Makes the store load again; otherwise it would keep the offers of the case before and not
    // read the damaged text.
    ResetAllSingletons();
    SaveOffer(0, GearType::Income, 2, 40.0);
    LocalSave::SetString("GearStoneItem_SAVE_KEY_W0_1", text);
    SaveOffer(2, GearType::Ball, 3, 60.0);
    // Capturing has to start before GetStone, since the message is logged while the offers are
    // being loaded.
    gf::log::ScopedCapture log;

    const GearStoneItem* fresh = Store().GetStone(1);

    ASSERT_NE(fresh, nullptr);
    // The replacement is an ordinary new offer at the starting grade, not a repaired form of the
    // damaged one.
    EXPECT_EQ(fresh->LV(), 1);
    EXPECT_GT(fresh->RealPrice(), 0.0);
    EXPECT_TRUE(log.Contains("GearStoneItem_SAVE_KEY_W0_1"));
    const auto resaved = LoadRecord<GearInfoWithPrice>("GearStoneItem_SAVE_KEY_W0_1");
    ASSERT_TRUE(resaved.has_value());
    // The new offer has overwritten the damaged text, so the next load succeeds.
    EXPECT_EQ(resaved->price, fresh->RealPrice());
    EXPECT_EQ(Store().GetStone(0)->RealPrice(), 40.0);
    EXPECT_EQ(Store().GetStone(2)->RealPrice(), 60.0);
  }
}

}  // namespace
