// The flying reward over a running board and tower: the schedule, what a crate holds, the crate
// window's flight and the claim window's buttons, with the shipped templates.
#include "gears/StoreTest.h"

#include "support/GameWindowsSetUp.h"
#include "tower/TowerStandIns.h"

#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "frame/RandomUtil.h"
#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "localization/LocalizationWindows.h"
#include "persistence/LocalSave.h"
#include "persistence/RefDataMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiComponents.h"
#include "props/PropMgr.h"
#include "props/PropModels.h"
#include "props/PropViewMgr.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderViewMgr.h"
#include "tower/TowerComponents.h"
#include "ui/FlyObjMes.h"
#include "ui/FlyRewardProxyWindow.h"
#include "ui/FlyRewardWindow.h"
#include "ui/GameWindows.h"
#include "ui/UiWindows.h"
#include "ui/WindowMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Drives the flying reward through its whole life: the manager's countdown opens a crate window, a
// click on the crate opens the claim window, and an advert, a purchase or a close ends it and
// starts the next countdown. The managers and windows are shared singletons, so the fixture builds
// them for a test and resets several afterwards. Tests either let the countdown run through Frames
// or skip it with OpenCrate, then press buttons by invoking their events and check cash, props and
// visibility.
class FlyRewardWindowTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    RefDataMgr::Instance().InitBasic();
    SetUpGameWindows();
    RegisterLocalizationWindows();
    RegisterTowerComponents();
    towerstandins::Register();
    RegisterPropModels();
    PropMgr::Instance().Init();
    CylinderPosMgr::Instance().SetUp();
    CylinderViewMgr::Instance().SetUp();
    PropViewMgr::Instance().SetUp();
    Board().SetUp();
    Mgr().Init();
    // The manager reaches the crate window only through this hook, which is what lets the schedule
    // test see a crate open when the countdown ends.
    Mgr().openCrateWindow = [] { WindowMgr::Instance().OpenWindow<FlyRewardProxyWindow>(); };
  }
  void TearDown() override {
    PropViewMgr::Instance().SetOff();
    // Puts the default publisher settings back, as some tests switch sandbox adverts on.
    gf::publisher::Configure({});
    gf::TweenRunner::Get().Reset();
    gf::PhysicsWorld::Get().Reset();
    StoreTest::TearDown();
  }
  static FlyRewardMgr& Mgr() { return FlyRewardMgr::Instance(); }
  // Instance() is dereferenced unchecked here and in Claim(), so the windows must exist before
  // either is called.
  static FlyRewardProxyWindow& Crate() { return *FlyRewardProxyWindow::Instance(); }
  static FlyRewardWindow& Claim() { return *FlyRewardWindow::Instance(); }
  static double Cash() { return CurrencyMgr::Instance().Gold(); }
  // Looks at the whole parent chain, so an active object under a hidden parent counts as hidden,
  // and so does null.
  static bool Shown(const gf::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
  static bool CrateUp() { return Crate().hasOpen && Shown(Crate().ItemGO); }
  // Frames of the board: the crate schedule, windows, routines, tweens.
  static void Frames(float seconds, float dt = 0.05f) {
    // The small margin keeps rounding in t from adding a frame: 0.2 s at 0.05 s runs at t = 0,
    // 0.05, 0.1 and 0.15, four frames.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
      // The frame's time is set first because the manager's Update takes no dt of its own.
      gf::time::BeginFrame(dt);
      Mgr().Update();
      gf::Scene::Get().Update(dt);
      gf::RoutineHost::StepAll();
      gf::TweenRunner::Get().Step(dt);
    }
  }
  // Invokes the event directly, without pointer hit testing. The assertion on null leaves only
  // this helper; the calling test goes on with a failure recorded.
  static void Click(gf::Button* button) {
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
  }
  // A crate of the given kind, up now.
  static void OpenCrate(FlyRewardType kind, PropType prop = PropType::Split) {
    // Kind and prop are set before the window opens, since opening already depends on them: a cash
    // crate worth nothing closes again at once. HasShowFly is set by hand because the countdown is
    // bypassed.
    Mgr().flyRewardType = kind;
    Mgr().curRewardProptype = prop;
    Mgr().HasShowFly = true;
    WindowMgr::Instance().OpenWindow<FlyRewardProxyWindow>();
  }
  // Ends only when the tower reports itself full, so it relies on props still being placed while
  // there is room.
  static void FillTower() {
    while (!PropViewMgr::Instance().isFull()) PropMgr::Instance().UseProp(PropType::Teleport, Constant::RandomCylinderPosIndex);
  }
};

// 45 s to the first crate, none while one is up, 90 s after it is gone.
TEST_F(FlyRewardWindowTest, CratesComeFortyFiveThenNinetySecondsApart) {
  // The draw may pick cash, and a cash crate does not stay open without a ball gear.
  Place(GearType::Ball, 3, {2, 0});
  Frames(44.9f);
  EXPECT_FALSE(Mgr().HasShowFly);
  Frames(0.2f);
  EXPECT_TRUE(Mgr().HasShowFly);
  EXPECT_TRUE(Crate().hasOpen);
  Frames(31.5f);  // flying away from 30 s on
  EXPECT_TRUE(Mgr().HasShowFly);
  Frames(1.0f);
  // The crate has been up for about 32.6 s and left within the last second, so the new countdown
  // has lost less than one second.
  EXPECT_FALSE(Mgr().HasShowFly);
  EXPECT_GT(Mgr().SecondsToNextCrate(), 89.0f);
  Frames(88.5f);
  // At most 89.5 s have passed since the crate left, still short of 90.
  EXPECT_FALSE(Mgr().HasShowFly);
  Frames(1.0f);
  EXPECT_TRUE(Mgr().HasShowFly) << "90 s after the last crate was gone";
}

TEST_F(FlyRewardWindowTest, AnIgnoredCrateFliesAwayAfterThirtySeconds) {
  Place(GearType::Ball, 3, {2, 0});
  OpenCrate(FlyRewardType::Coin);
  ASSERT_TRUE(CrateUp());
  EXPECT_TRUE(Shown(Crate().ItemGO->Find("Button/fly/Bonus_3")));
  EXPECT_FALSE(Shown(Crate().ItemGO->Find("Button/fly/Crate_04")));
  Frames(29.9f);
  EXPECT_TRUE(CrateUp());
  EXPECT_FALSE(Crate().IsRecycle());
  Frames(0.2f);
  // IsRecycle marks the start of the flight away; hasOpen and HasShowFly stay set until that
  // flight ends, about two seconds later.
  EXPECT_TRUE(Crate().IsRecycle());
  Frames(2.0f);
  EXPECT_FALSE(Crate().hasOpen);
  EXPECT_FALSE(Mgr().HasShowFly);
  EXPECT_NEAR(Mgr().SecondsToNextCrate(), 90.0f, 0.2f);
}

TEST_F(FlyRewardWindowTest, NoCashCrateWithoutABallGearButARedrawASecondLater) {
  gf::log::ScopedCapture log;
  OpenCrate(FlyRewardType::Coin);
  // The message says that the flying coin reward is worth 0, so no coin reward is given.
  EXPECT_TRUE(log.Contains("因为飞行金币数值奖励为0，所以就不出金币奖励了"));
  EXPECT_FALSE(Crate().hasOpen);
  EXPECT_FALSE(Mgr().HasShowFly);
  // A rejected crate costs a one-second wait instead of the full 90.
  EXPECT_FLOAT_EQ(Mgr().SecondsToNextCrate(), 1.0f);
  OpenCrate(FlyRewardType::CylinderProp);
  EXPECT_TRUE(CrateUp()) << "a prop crate needs no ball gear";
  EXPECT_TRUE(Shown(Crate().ItemGO->Find("Button/fly/Crate_04")));
}

// The crate swings between mirrored targets along zigzag paths of five points.
TEST_F(FlyRewardWindowTest, PathsZigzagToTheirEnd) {
  std::vector<glm::vec3> path;
  FlyRewardProxyWindow::GetMovePath({-2, 1, 99}, {2, 2, 99}, 5, path);
  ASSERT_EQ(path.size(), 5u);
  // The first point keeps the start's x, but its y is 1.2 instead of 1; the wiggle below is
  // measured from that height.
  EXPECT_EQ(path[0], glm::vec3(-2, 1.2f, 99));
  EXPECT_EQ(path[4], glm::vec3(2, 2, 99));
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The x step is the distance over the number of points, 4 / 5 = 0.8, giving -1.2, -0.4 and
    // 0.4. The last point is the exact target, so the final stretch is longer, 1.6.
    EXPECT_NEAR(path[static_cast<size_t>(i)].x, -2.0f + 0.8f * static_cast<float>(i), 1e-5f);
    const float wiggle = path[static_cast<size_t>(i)].y - 1.2f;
    EXPECT_GE(std::abs(wiggle), 0.05f - 1e-5f);
    EXPECT_LE(std::abs(wiggle), 0.15f + 1e-5f);
    // Odd points lie above the base height and even ones below, which makes the zigzag.
    EXPECT_EQ(wiggle > 0, i % 2 == 1);
  }
}

TEST_F(FlyRewardWindowTest, AFullTowerOffersOnlyCash) {
  FillTower();
  // At the usual two in ten, 100 draws without a prop would be all but impossible, so one pass is
  // enough to show that props are excluded.
  for (int i = 0; i < 100; ++i) {
    Mgr().RrfreshFlyRewardType();
    ASSERT_EQ(Mgr().flyRewardType, FlyRewardType::Coin);
  }
  // Taking the prop views down and setting them up again empties the tower, so props can be drawn
  // again.
  PropViewMgr::Instance().SetOff();
  PropViewMgr::Instance().SetUp();
  int props = 0;
  for (int i = 0; i < 1000; ++i) {
    Mgr().RrfreshFlyRewardType();
    props += Mgr().flyRewardType == FlyRewardType::CylinderProp;
  }
  // The spread of 1000 draws at 0.2 is about 12.6, so a margin of 50 is roughly four standard
  // deviations and chance failures are rare.
  EXPECT_NEAR(props, 200, 50) << "two crates in ten hold a prop";
}

TEST_F(FlyRewardWindowTest, WeightedDrawOfEdgeLists) {
  gf::log::ScopedCapture log;
  const std::array<int, 0> none{};
  const std::array<float, 0> noWeight{};
  // An empty list yields the type's zero value and a log line; lists of unequal length fall back
  // to the first item, here 7.
  EXPECT_EQ(RandomUtil::GetRandom<int>(none, noWeight), 0);
  EXPECT_TRUE(log.Contains("getrandom list is null"));
  const std::array<int, 2> two{7, 9};
  const std::array<float, 1> one{1.0f};
  EXPECT_EQ(RandomUtil::GetRandom<int>(two, one), 7);
  EXPECT_TRUE(log.Contains("list and weight count is unique"));
  const std::array<int, 1> single{5};
  EXPECT_EQ(RandomUtil::GetRandom<int>(single, one), 5);
}

TEST_F(FlyRewardWindowTest, CashCrateIsClaimedByAdvertOnly) {
  gf::publisher::Configure({.sandboxAds = true});
  Place(GearType::Ball, 3, {2, 0});
  SetCash(1000);
  OpenCrate(FlyRewardType::Coin);
  Click(Crate().btnReward);
  EXPECT_FALSE(Crate().hasOpen);
  ASSERT_TRUE(Claim().hasOpen);
  EXPECT_TRUE(Mgr().HasShowFly) << "no countdown while the claim window is up";
  EXPECT_FALSE(Shown(&Claim().btnCollect->gameObject()));
  EXPECT_TRUE(Shown(&Claim().btnAD->gameObject()));
  EXPECT_TRUE(Shown(Claim().Cach));
  EXPECT_FALSE(Shown(Claim().ItemRoot));
  EXPECT_EQ(Claim().txtTitle->text(), "Free Cash");
  // Read before the advert is pressed, because claiming ends this crate.
  const double value = Mgr().FlyRewardCoin();
  EXPECT_GE(value, FlyRewardMgr::MinFlyRewardValue);
  Click(Claim().btnAD);
  Frames(0.5f);
  // The balance is kept as a whole number: a reward of 300.4 on 1000 would give 1300.
  EXPECT_DOUBLE_EQ(Cash(), std::round(1000 + value));
  EXPECT_FALSE(Claim().hasOpen);
  EXPECT_FALSE(Mgr().HasShowFly);
  EXPECT_EQ(Mgr().HasBuyFlyReward(), 1) << "adverts do not raise the price";
}

// Bought for cash: the price is taken, the prop lands, the counter rises (to 15 at most) and
// is saved.
TEST_F(FlyRewardWindowTest, PropCrateBoughtForCashAtARisingPrice) {
  SetCash(1e9);
  const double value = Mgr().GetFlyRewardValue();
  // Shares of the reward value for counters 1, 2 and 3. The second and third are 0.12 times the
  // counter, and so is the 1.8 checked at the end for 15; the first is 0.1, not 0.12.
  const std::array<double, 3> shares{0.1, 0.24, 0.36};
  // Sixteen rounds go past the cap: the counter reads 1 in round 0 and 15 in round 14, and round
  // 15 must still read 15.
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE(round);
    // Clears the prop bought in the previous round, so the count after each purchase is exactly
    // one and the tower never fills up.
    PropViewMgr::Instance().SetOff();
    PropViewMgr::Instance().SetUp();
    OpenCrate(FlyRewardType::CylinderProp, PropType::GoldenEggs);
    Click(Crate().btnReward);
    ASSERT_TRUE(Claim().hasOpen);
    const int counter = Mgr().HasBuyFlyReward();
    EXPECT_EQ(counter, std::min(round + 1, 15));
    if (round < 3) {
      EXPECT_NEAR(Mgr().Price(), value * shares[static_cast<size_t>(round)], 1e-3);
    }
    EXPECT_EQ(Claim().Price->text(), ToolMgr::Instance().ACNum(Mgr().Price(), false, 3));
    EXPECT_FALSE(Shown(Claim().Block));
    const double before = Cash();
    // Taken before the click, since the purchase raises the counter that sets the price.
    const double price = Mgr().Price();
    Click(Claim().btnCollect);
    // The margin of 1 leaves room for the balance being rounded to a whole number.
    EXPECT_NEAR(Cash(), before - price, 1.0);
    EXPECT_EQ(PropViewMgr::Instance().PropNum(), 1);
    EXPECT_FALSE(Claim().hasOpen);
    Frames(0.5f);
  }
  EXPECT_EQ(LocalSave::GetInt("HasBuyFlyReward_SAVE_KEY"), 15);
  EXPECT_NEAR(Mgr().GetPrice(), value * 1.8, 1e-2);
}

TEST_F(FlyRewardWindowTest, APoorPlayerGetsTheGreyedButtonThenTheAdvert) {
  gf::publisher::Configure({.sandboxAds = true});
  SetCash(0);
  OpenCrate(FlyRewardType::CylinderProp, PropType::Balloon);
  Click(Crate().btnReward);
  ASSERT_TRUE(Claim().hasOpen);
  EXPECT_EQ(Claim().txtTitle->text(), "Balloon");
  EXPECT_EQ(Claim().txtDesc->text(), PropMgr::Instance().GetPropInfo(PropType::Balloon)->RefPropRow().UsedTip);
  for (FlyObjMes* icon : Claim().ItemObjects) EXPECT_EQ(icon->gameObject().activeSelf(), icon->propType == PropType::Balloon);
  EXPECT_TRUE(Shown(Claim().Block));
  Click(Claim().btnCollect);
  EXPECT_TRUE(Claim().hasOpen) << "nothing happens without the cash";
  // The advert is still hidden at 1.4 s and shown at 1.6 s; the further 0.6 s lets it grow to full
  // size.
  Frames(1.4f);
  EXPECT_FALSE(Shown(&Claim().btnAD->gameObject()));
  Frames(0.2f);
  EXPECT_TRUE(Shown(&Claim().btnAD->gameObject()));
  Frames(0.6f);
  EXPECT_NEAR(Claim().btnAD->transform().localScale().x, 1.0f, 1e-3f);
  Click(Claim().btnAD);
  Frames(0.5f);
  // Fatal on failure, because the next line dereferences the first entry of the dictionary.
  ASSERT_EQ(PropViewMgr::Instance().PropNum(), 1);
  EXPECT_EQ(PropViewMgr::Instance().Dictionary().begin()->second->propType, PropType::Balloon);
  EXPECT_EQ(Mgr().HasBuyFlyReward(), 1);
}

TEST_F(FlyRewardWindowTest, ClosingTheClaimWindowRestartsTheCountdown) {
  OpenCrate(FlyRewardType::CylinderProp);
  Click(Crate().btnReward);
  Click(Claim().btnClose);
  Frames(0.5f);
  EXPECT_FALSE(Claim().hasOpen);
  EXPECT_FALSE(Mgr().HasShowFly);
  // The countdown starts at the close itself, so the half second of frames has already been taken
  // off the 90.
  EXPECT_NEAR(Mgr().SecondsToNextCrate(), 90.0f - 0.5f, 0.1f);
}

}  // namespace

// Each kind of claim window stacks header, picture, text and buttons without overlaps, inside
// the panel, and leaves no wide empty band under its last button.
TEST_F(FlyRewardWindowTest, EveryClaimLayoutStacksItsPartsInsideThePanel) {
  gf::publisher::Configure({.sandboxAds = true});
  Place(GearType::Ball, 3, {2, 0});
  struct Case {
    const char* name;
    FlyRewardType kind;
    double cash;
  };
  for (const Case c : {Case{"cash", FlyRewardType::Coin, 1000.0}, Case{"prop", FlyRewardType::CylinderProp, 1e9},
                       Case{"prop, poor", FlyRewardType::CylinderProp, 0.0}}) {
    SCOPED_TRACE(c.name);
    SetCash(c.cash);
    OpenCrate(c.kind);
    Click(Crate().btnReward);
    ASSERT_TRUE(Claim().hasOpen);
    // Waits beyond the advert's delay and its growth, so a late button is measured at its final
    // size.
    Frames(FlyRewardWindow::AdButtonDelay + 1.0f);
    // A null object, or one without a screen rectangle, gives a default rectangle; the height
    // check on the panel catches that for the panel itself.
    const auto rect = [](const gf::GameObject* o) {
      const auto* r = o != nullptr ? o->GetComponent<gf::RectTransform>() : nullptr;
      std::optional<gf::UiRect> screen = r != nullptr ? r->ScreenRect() : std::nullopt;
      return screen.value_or(gf::UiRect{});
    };
    const gf::GameObject& bg = *Claim().bg;
    const gf::UiRect panel = rect(&bg);
    ASSERT_GT(panel.size.y, 0.0f);
    // The panel is taken as 820 units high. At 410 pixels a unit is 0.5 pixels, and the 110-unit
    // limit below becomes 55 pixels.
    const float unit = panel.size.y / 820.0f;  // pixels per panel unit; pixels grow downward
    const gf::GameObject* picture = c.kind == FlyRewardType::Coin ? Claim().Cach : Claim().ItemRoot;
    const gf::GameObject* text = c.kind == FlyRewardType::Coin ? &Claim().txtReward->gameObject()
                                                                : &Claim().txtDesc->gameObject();
    std::vector<gf::UiRect> stack = {rect(bg.Find("header")), rect(picture), rect(text)};
    // Pay button first, advert second, matching their order down the panel; hidden ones are left
    // out because they take no part in the stack.
    for (gf::Button* button : {Claim().btnCollect, Claim().btnAD}) {
      if (Shown(&button->gameObject())) stack.push_back(rect(&button->gameObject()));
    }
    // Header, picture and text make three, so this demands at least one visible button and makes
    // the last entry a button for the checks on the bottom edge.
    ASSERT_GE(stack.size(), 4u);
    for (size_t i = 1; i < stack.size(); ++i) {
      // Half a pixel of overlap is allowed for rounding: under a part ending at 300, the next may
      // start at 299.5.
      EXPECT_GE(stack[i].min.y, stack[i - 1].max().y - 0.5f) << "part " << i << " overlaps the one above";
    }
    EXPECT_LE(stack.back().max().y, panel.max().y);
    EXPECT_LT(panel.max().y - stack.back().max().y, 110.0f * unit) << "an empty band under the buttons";
    Click(Claim().btnClose);
    Frames(0.5f);
  }
}
