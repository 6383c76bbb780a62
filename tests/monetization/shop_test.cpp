// The shop over the offline purchase layer and its sandbox: what each product kind grants, the
// prices shown before and after the store answers, and an offline store that refuses.
#include "economy/BoostModule.h"
#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "frame/Send.h"
#include "gears/GearWorldInfoMgr.h"
#include "monetization/MyIAPMgr.h"
#include "monetization/ShopMgr.h"
#include "monetization/ZorAdMgr.h"
#include "persistence/RefDataMgr.h"
#include "platform/Log.h"
#include "platform/publisher/Publisher.h"
#include "support/FreshGameTest.h"

#include <string>
#include <vector>

namespace {

// Runs shop purchases over the store in either mode and records the shop's messages as text in the
// order they arrive. Start does not reset the singletons, so a test that wants a new run has to
// call ResetAllSingletons first.
class ShopTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    UseFakeClock().utcSeconds = 1'700'000'000;
    // The reference tables have to be loaded before Start, since the shop items and their prices
    // come from them.
    RefDataMgr::Instance().InitBasic();
  }

  void Start(bool sandbox) {
    gf::publisher::Configure({.sandboxAds = false, .sandboxStore = sandbox});
    messages.clear();
    // Registered before the managers start, because the sandbox store already answers during their
    // Init and that message is checked too.
    for (SendType type : {SendType::RefreshShopState, SendType::PurchaseSuccess, SendType::PurchaseFail}) {
      Send::RegisterMsg(type, BroadcastCallBack::Of<&ShopTest::OnMessage>());
    }
    ZorAdMgr::Instance().Init();
    BoostModule::Instance().Init();
    ShopMgr::Instance().Init();
    MyIAPMgr::Instance().Init();
  }

  // ASSERT_NE needs a function returning void. For an unknown item it records the failure and
  // leaves Buy only; the calling test goes on.
  static void Buy(int itemId) {
    const ShopItemInfo* info = ShopMgr::Instance().GetShopItemInfo(itemId);
    ASSERT_NE(info, nullptr) << itemId;
    info->TryIAPUnclokItem();
  }

  static inline std::vector<std::string> messages;

 private:
  // A failed purchase carries its reason as the first argument; a message without arguments is
  // recorded as "state".
  static void OnMessage(const MsgArgs& objs) {
    messages.push_back(objs.Length() > 0 ? objs[0].As<std::string>() : std::string("state"));
  }
};

TEST_F(ShopTest, EachProductKindGrantsItsRewardInTheSandbox) {
  Start(true);
  GearWorldInfoMgr::Instance().SetCurWorldIndex(1);  // cash goes to the world current at the grant
  const double flyValue = FlyRewardMgr::Instance().GetFlyRewardValue();
  struct Case {
    int itemId;
    int tickets;
    double cash;
    float boostSeconds;
  };
  // The values are running totals, as the purchases build on each other. Item 1002 adds 50 tickets
  // to the 10 before it. Item 2003 adds 480 crates to 40, which at 3 minutes each is 24 hours.
  // Item 3003 adds 86400 s of boost to the 7200 s of item 3001.
  const Case cases[] = {
      {1001, 10, 0.0, 0.0f},           {1002, 60, 0.0, 0.0f},
      {2001, 60, 40.0 * flyValue, 0.0f},  // 2 hours: 40 crates of 3 minutes
      {2003, 60, 520.0 * flyValue, 0.0f}, {3001, 60, 520.0 * flyValue, 7200.0f},
      {3003, 60, 520.0 * flyValue, 7200.0f + 86400.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    Buy(c.itemId);
    EXPECT_EQ(ZorAdMgr::Instance().ZorSkinADTicket.SkinADTime(), c.tickets);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), c.cash);
    EXPECT_FLOAT_EQ(BoostModule::Instance().ContinueTimer, c.boostSeconds);
  }
  // Cash is kept per world: world 0 is still empty, so every grant went to world 1.
  GearWorldInfoMgr::Instance().SetCurWorldIndex(0);
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 0.0);

  // Granted purchases are on disk: a new run keeps them.
  ResetAllSingletons();
  Start(false);
  EXPECT_EQ(ZorAdMgr::Instance().ZorSkinADTicket.SkinADTime(), 60);
}

TEST_F(ShopTest, OfflineTheStoreIsNotAvailableAndGrantsNothing) {
  Start(false);
  EXPECT_FALSE(gf::publisher::Purchases().IsAvailable());
  gf::log::ScopedCapture log;
  for (int id : {1001, 2001, 3001}) Buy(id);
  EXPECT_TRUE(log.Contains("the store is not available"));
  // One failure message for each of the three purchases, and no success or state message among
  // them.
  EXPECT_EQ(messages, (std::vector<std::string>(3, "Store not available")));
  EXPECT_EQ(ZorAdMgr::Instance().ZorSkinADTicket.SkinADTime(), 0);
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 0.0);
  EXPECT_FALSE(BoostModule::Instance().InBoost());
}

TEST_F(ShopTest, PricesShowTheTablePriceUntilTheStoreAnswers) {
  Start(false);
  EXPECT_TRUE(messages.empty()) << "an offline store never answers";
  EXPECT_EQ(MyIAPMgr::PriceText(*RefShop::GetRef(2001)), "$0.99");
  EXPECT_EQ(MyIAPMgr::PriceText(*RefShop::GetRef(1002)), "$6.99");
  RefShop unknown;  // a product the store has no record of
  unknown.Key = "com.gearfall.unknown";
  // With no store record, the text is built from Param, and 1.0 is written without decimals.
  unknown.Param = 1.0f;
  EXPECT_EQ(MyIAPMgr::PriceText(unknown), "$1");

  Start(true);
  // The second Start registers the same handlers again, yet the message is recorded once.
  EXPECT_EQ(messages, (std::vector<std::string>{"state"}));
  // The store's own price text replaces the table's as soon as there is a record for the product.
  EXPECT_EQ(MyIAPMgr::PriceText(*RefShop::GetRef(2001)), "US$0.99");
  EXPECT_EQ(MyIAPMgr::PriceText(unknown), "$1");
}

TEST_F(ShopTest, ARewardTypeThatDoesNotParseGrantsNothing) {
  Start(true);
  gf::log::ScopedCapture log;
  gf::IAPData record;
  record.rewardType = "Gems";
  record.rewardNum = 5;
  // Calls the handler directly, without a purchase. "Gems" reads as None, so neither the 5 nor the
  // count of 2 leads to a grant.
  MyIAPMgr::Instance().OnPurchaseRewardUserEvent(record, 2);
  EXPECT_TRUE(log.Contains("购买内容：None"));
  EXPECT_EQ(ZorAdMgr::Instance().ZorSkinADTicket.SkinADTime(), 0);
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 0.0);
}

}  // namespace
