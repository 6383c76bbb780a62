// The playing state's windows built from their shipped templates over a running board: the main
// bar's refreshes, the store panel's swap after a purchase, and the upgrade panels' pay and
// free-upgrade advert buttons.
#include "gears/StoreTest.h"

#include "animation/EaseAnimMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "frame/Send.h"
#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "gears/GearStoneItem.h"
#include "gears/UpgradeMgr.h"
#include "monetization/ZorAdMgr.h"
#include "persistence/RefDataMgr.h"
#include "persistence/RefUnits.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "props/PropMgr.h"
#include "support/GameWindowsSetUp.h"
#include "ui/GameWindows.h"
#include "ui/GearStoreWindow.h"
#include "ui/GearUpgradeWindow.h"
#include "ui/MainWindow.h"
#include "ui/TipUnlockWindow.h"
#include "ui/UiWindows.h"
#include "ui/WindowMgr.h"

#include <string>
#include <vector>

namespace {

class GameWindowTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    RefDataMgr::Instance().InitBasic();
    SetUpGameWindows();
    Board().SetUp();
  }
  void TearDown() override {
    RefUnits::cacheMap.clear();
    StoreTest::TearDown();
  }

  template <class W>
  static W& Open() {
    WindowMgr::Instance().OpenWindow<W>();
    W* window = WindowMgr::Instance().GetWindow<W>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // One frame of the playing loop as far as the windows see it.
  static void Step(float dt) {
    gf::time::BeginFrame(dt);
    gf::Scene::Get().Update(dt);
    gf::RoutineHost::StepAll();
    gf::TweenRunner::Get().Step(dt);
    EaseAnimMgr::Instance().Update();
  }
  static void Frames(float seconds, float dt = 0.05f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Step(dt);
  }
  static std::string Cash(double gold) { return ToolMgr::Instance().ACNum(gold, false, 3); }
  static bool Shown(const gf::GameObject* o) { return o != nullptr && o->activeSelf(); }
  static UpgradeWorldInfo& Tracks() { return UpgradeMgr::Instance().GetUpgradeInfo(); }
};

// The bin shows only while a gear is dragged (the drag input checks it every frame) and never
// takes a tap, so at rest it hides nothing of the tower below the bottom row.
TEST_F(GameWindowTest, TheBinShowsOnlyDuringADragAndLetsTapsThrough) {
  MainWindow& w = Open<MainWindow>();
  ASSERT_NE(w.binGroup, nullptr);
  Frames(0.5f);
  EXPECT_EQ(w.binGroup->alpha(), 0.0f);
  EXPECT_FALSE(w.binGroup->blocksRaycasts());
  for (int i = 0; i < 10; ++i) {
    Step(0.05f);
    w.DelectFocustCheck({0.0f, 0.0f}, 10.0);  // dragged far from the bin
  }
  EXPECT_EQ(w.binGroup->alpha(), 1.0f);
  Frames(0.5f);
  EXPECT_EQ(w.binGroup->alpha(), 0.0f) << "the drag ended";
}

// Every kind of change the bar listens to, while open; once closed it listens to none.
TEST_F(GameWindowTest, MainWindowFollowsCashTicketsAndPropsWhileOpen) {
  SaveOffer(0, GearType::Ball, 1, 50.0);
  SaveOffer(1, GearType::Ball, 1, 80.0);
  SaveOffer(2, GearType::Income, 1, 90.0);
  Place(GearType::Ball, 1, {3, 1});  // the first gear is no longer free
  const double upgrade = Tracks().BallGear.UpgradePrice();
  SetCash(10.0);
  MainWindow& w = Open<MainWindow>();
  ASSERT_NE(w.CurrentTxt, nullptr);
  EXPECT_EQ(w.CurrentTxt->text(), Cash(10.0));
  EXPECT_EQ(w.ADTicketNum->text(), "0");
  EXPECT_FALSE(Shown(&w.btnPropMove->gameObject())) << "no prop placed yet";
  EXPECT_FALSE(Shown(w.CanBuyTip));
  EXPECT_FALSE(Shown(w.CanUpgradeTip));

  struct Case {
    double cash;
    bool canBuy;
    bool canUpgrade;
  };
  const Case cases[] = {{49.0, false, false}, {50.0, true, false}, {1234567.0, true, true},
                        {upgrade - 1.0, true, false}, {upgrade, true, true}, {0.0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    SetCash(c.cash);
    Step(0.0f);  // the labels follow once a frame
    EXPECT_EQ(w.CurrentTxt->text(), Cash(c.cash));
    EXPECT_EQ(Shown(w.CanBuyTip), c.canBuy);
    EXPECT_EQ(Shown(w.CanUpgradeTip), c.canUpgrade);
  }
  EXPECT_EQ(w.CurrentTxt->text(), "0");
  SetCash(1234567.0);
  EXPECT_EQ(w.CurrentTxt->text(), "0") << "not before the frame";
  Step(0.0f);
  EXPECT_EQ(w.CurrentTxt->text(), "1.2M");

  ZorAdMgr::Instance().ZorSkinADTicket.GetCard(3);
  EXPECT_EQ(w.ADTicketNum->text(), "3");

  PropMgr::Instance().UseProp(PropType::Teleport, 0);
  EXPECT_TRUE(Shown(&w.btnPropMove->gameObject())) << "shown without reopening";

  WindowMgr::Instance().CloseWindow<MainWindow>();
  Frames(1.0f);
  SetCash(7.0);
  ZorAdMgr::Instance().ZorSkinADTicket.GetCard(1);
  Step(0.0f);
  EXPECT_EQ(w.CurrentTxt->text(), "1.2M");
  EXPECT_EQ(w.ADTicketNum->text(), "3");
}

// A purchase from the middle panel: it alone hides its model and shrinks, shows the new offer at
// its smallest, and grows back; the others keep their offers throughout.
TEST_F(GameWindowTest, BoughtPanelShrinksSwapsAtItsSmallestAndGrowsBack) {
  SaveOffer(0, GearType::Ball, 1, 10.0);
  SaveOffer(1, GearType::Income, 2, 20.0);
  SaveOffer(2, GearType::Ball, 3, 30.0);
  Place(GearType::Ball, 1, {3, 1});
  SetCash(1000.0);
  GearStoreWindow& w = Open<GearStoreWindow>();
  Frames(1.0f);  // the window's own opening
  BuyPanle& bought = w[1];
  gf::GameObject* oldModel = bought.GearModle();
  ASSERT_NE(oldModel, nullptr);
  const std::string oldCaption = bought.text->text();
  gf::GameObject* others[] = {w[0].GearModle(), w[2].GearModle()};

  Store().BuyGear(1, 20.0);
  const GearStoneItem* next = Store().GetStone(1);
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(Shown(oldModel)) << "hidden at once";
  gf::GameObject* dummy = nullptr;
  EXPECT_FALSE(bought.isPoint({0.0f, 0.0f}, dummy)) << "no drag from a hidden model";

  // Scale per frame and the frame of the swap.
  std::vector<float> scales;
  int swapFrame = -1;
  for (int frame = 0; frame < 20; ++frame) {
    Step(0.05f);
    scales.push_back(bought.Root->transform().localScale().x);
    const bool swapped = bought.GearModle() != nullptr && Shown(bought.GearModle()) && !bought.NeedRefreshOne;
    if (swapped && swapFrame < 0) swapFrame = frame;
    if (swapFrame < 0) {
      EXPECT_EQ(bought.text->text(), oldCaption) << "frame " << frame;
    }
    EXPECT_EQ(w[0].Root->transform().localScale().x, 1.0f);
    EXPECT_EQ(w[2].Root->transform().localScale().x, 1.0f);
  }
  ASSERT_GT(swapFrame, 0) << "the new offer never showed";
  // Shrinking until the swap, the swap on the first frame that grows, growing after it.
  for (int f = 1; f < swapFrame; ++f) EXPECT_LT(scales[size_t(f)], scales[size_t(f - 1)]) << "frame " << f;
  EXPECT_GT(scales[size_t(swapFrame)], scales[size_t(swapFrame - 1)]);
  EXPECT_LT(scales[size_t(swapFrame - 1)], 0.1f) << "swapped at the smallest";
  EXPECT_NEAR(scales.back(), 1.0f, 1e-3f);
  EXPECT_EQ(bought.shopItem, next);
  EXPECT_EQ(bought.text->text(), "LV " + std::to_string(next->LV()));
  EXPECT_EQ(bought.txtPrice->text(), Cash(next->Price()));
  EXPECT_EQ(w[0].GearModle(), others[0]);
  EXPECT_EQ(w[2].GearModle(), others[1]);
  EXPECT_TRUE(Shown(others[0]) && Shown(others[1]));
}

// The first gear of an empty board is free; once it stands, the other offers show their prices
// at once, not only after the next cash change.
TEST_F(GameWindowTest, AfterTheFreeFirstGearTheOtherPanelsShowTheirPrices) {
  SaveOffer(0, GearType::Ball, 1, 10.0);
  SaveOffer(1, GearType::Ball, 1, 20.0);
  SaveOffer(2, GearType::Ball, 1, 30.0);
  SetCash(0.0);
  GearStoreWindow& w = Open<GearStoreWindow>();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w[i].txtPrice->text(), Cash(0.0)) << "panel " << i;
  ASSERT_TRUE(BuyOnto(1, {3, 1}));
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0);
  EXPECT_EQ(w[0].txtPrice->text(), Cash(10.0));
  EXPECT_EQ(w[2].txtPrice->text(), Cash(30.0));
  EXPECT_TRUE(Shown(w[0].BtnBlock) && Shown(w[2].BtnBlock)) << "no longer affordable";
}

TEST_F(GameWindowTest, StorePanelCoverFollowsCash) {
  SaveOffer(0, GearType::Ball, 1, 10.0);
  SaveOffer(1, GearType::Ball, 1, 20.0);
  SaveOffer(2, GearType::Ball, 1, 30.0);
  Place(GearType::Ball, 1, {3, 1});
  SetCash(15.0);
  GearStoreWindow& w = Open<GearStoreWindow>();
  struct Case {
    double cash;
    bool covered[3];
  };
  const Case cases[] = {{15.0, {false, true, true}}, {30.0, {false, false, false}}, {9.0, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    SetCash(c.cash);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Shown(w[i].BtnBlock), c.covered[i]) << "panel " << i;
      EXPECT_EQ(w[i].txtPrice->text(), Cash(10.0 * (i + 1)));
    }
  }
}

// The pay button as cash moves past the price, and the top grade.
TEST_F(GameWindowTest, UpgradePanelAffordableStatesAndTopGrade) {
  SetCash(0.0);
  GearUpgradeWindow& w = Open<GearUpgradeWindow>();
  UpgradePanle& ball = *w.BallUpgrade;
  const double price = Tracks().BallGear.UpgradePrice();
  EXPECT_EQ(ball.text->text(), "LV 1");
  EXPECT_EQ(ball.txtPrice->text(), Cash(price));
  struct Case {
    double cash;
    bool canPay;
  };
  const Case cases[] = {{price - 1.0, false}, {price, true}, {price * 10.0, true}, {0.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    SetCash(c.cash);
    EXPECT_EQ(Shown(ball.BtnBlock), !c.canPay);
    EXPECT_EQ(Shown(ball.UpgaradeTip), c.canPay);
  }

  // Paying raises the grade, costs the price and refreshes both panels.
  SetCash(price + 5.0);
  ball.btnUpgrade->onClick.Invoke();
  EXPECT_EQ(Tracks().BallGear.Grade(), 2);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 5.0);
  EXPECT_EQ(ball.text->text(), "LV 2");
  EXPECT_EQ(ball.txtPrice->text(), Cash(Constant::GetGearUpgradePrice(2)));
  EXPECT_TRUE(Shown(ball.BtnBlock));
  ball.btnUpgrade->onClick.Invoke();  // short of cash: nothing happens
  EXPECT_EQ(Tracks().BallGear.Grade(), 2);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 5.0);

  Tracks().BallGear.SetGrade(Tracks().BallGear.MaxLV);
  SetCash(1e300);
  w.AllRefresh();
  Frames(2.0f);
  EXPECT_EQ(ball.txtPrice->text(), "Max");
  EXPECT_TRUE(Shown(ball.BtnBlock)) << "even with all the cash";
  EXPECT_FALSE(Shown(ball.UpgaradeTip));
  EXPECT_FALSE(Shown(&ball.btnAD->gameObject()));
  ball.btnUpgrade->onClick.Invoke();
  EXPECT_EQ(Tracks().BallGear.Grade(), Tracks().BallGear.MaxLV);
}

// Short of a price within one flying reward, the advert shows one second later and pops in;
// earning the price makes it shrink away; an advert upgrade is free.
TEST_F(GameWindowTest, FreeUpgradeAdvertShowsOneSecondAfterFallingShort) {
  gf::publisher::Configure({.sandboxAds = true});
  Place(GearType::Ball, 8, {3, 1});  // a flying reward well above the first upgrade price
  Place(GearType::Income, 20, {3, 2});
  const double price = Tracks().BallGear.UpgradePrice();
  ASSERT_GE(FlyRewardMgr::Instance().GetFlyRewardValue(), price);
  SetCash(price - 1.0);
  GearUpgradeWindow& w = Open<GearUpgradeWindow>();
  gf::GameObject& ad = w.BallUpgrade->btnAD->gameObject();

  EXPECT_FALSE(Shown(&ad));
  Frames(0.9f);
  EXPECT_FALSE(Shown(&ad)) << "not before one second";
  SetCash(price - 2.0);  // a cash change while waiting does not restart the wait
  float waited = 0.9f;
  while (!Shown(&ad) && waited < 1.5f) {
    Step(0.05f);
    waited += 0.05f;
  }
  ASSERT_TRUE(Shown(&ad));
  EXPECT_NEAR(waited, 1.0f, 0.051f) << "one second after opening";
  EXPECT_LT(ad.transform().localScale().x, 0.5f) << "pops in from nothing";
  Frames(0.6f);
  EXPECT_NEAR(ad.transform().localScale().x, 1.0f, 1e-3f);

  SetCash(price);
  EXPECT_TRUE(Shown(&ad)) << "shrinks first";
  Frames(0.6f);
  EXPECT_FALSE(Shown(&ad)) << "gone once it can be paid";

  // Short again: back after a second; the advert pays the upgrade and both panels refresh.
  SetCash(price - 1.0);
  Frames(1.1f);
  ASSERT_TRUE(Shown(&ad));
  const int32_t incomeGrade = Tracks().IncomeGear.Grade();
  Tracks().IncomeGear.SetGrade(incomeGrade + 1);  // refreshed by the ball line's upgrade
  w.BallUpgrade->btnAD->onClick.Invoke();
  EXPECT_EQ(Tracks().BallGear.Grade(), 2);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), price - 1.0);
  EXPECT_FALSE(Shown(&ad));
  EXPECT_EQ(w.BallUpgrade->text->text(), "LV 2");
  EXPECT_EQ(w.IncomeUpgrade->text->text(), "LV " + std::to_string(incomeGrade + 1));
}

TEST_F(GameWindowTest, NoFreeUpgradeAdvertWhenThePriceIsAboveOneFlyingReward) {
  const double price = Tracks().BallGear.UpgradePrice();
  ASSERT_GT(price, FlyRewardMgr::Instance().GetFlyRewardValue()) << "empty board: the minimum reward";
  SetCash(price - 1.0);
  GearUpgradeWindow& w = Open<GearUpgradeWindow>();
  Frames(2.0f);
  EXPECT_FALSE(Shown(&w.BallUpgrade->btnAD->gameObject()));
  EXPECT_FALSE(w.BallUpgrade->AdShowPending());
}

}  // namespace

namespace {

struct AreaTipCase {
  int32_t area;
  const char* sprite;
  const char* percent;
};

class AreaTipTest : public GameWindowTest, public ::testing::WithParamInterface<AreaTipCase> {};

TEST_P(AreaTipTest, ShowsTheAreasCylinderAndItsBonus) {
  const AreaTipCase c = GetParam();
  TipUnlockWindow* tip = WindowMgr::Instance().GetWindow<TipUnlockWindow>();
  ASSERT_NE(tip, nullptr);
  tip->ShowTip(c.area);
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("TipUnlockWindow"));
  ASSERT_NE(tip->imgimgCylinder->sprite(), nullptr);
  EXPECT_EQ(tip->imgimgCylinder->sprite()->name(), c.sprite);
  EXPECT_EQ(tip->text_Tip2->text(), std::string(c.percent) + "%");
  EXPECT_EQ(tip->text->text(),
            "Increases the speed at which balls are produced in this region by " + std::string(c.percent) + "%");
  tip->btnClose->onClick.Invoke();
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("TipUnlockWindow"));
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaTipTest,
                         ::testing::Values(AreaTipCase{1, "ui/CylinderGear_02", "15"},
                                           AreaTipCase{2, "ui/CylinderGear_03", "20"},
                                           AreaTipCase{5, "ui/CylinderGear_06", "35"}));

}  // namespace
