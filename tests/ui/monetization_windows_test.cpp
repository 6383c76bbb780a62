// The shop, purchase-wait and rating windows from their shipped templates: the board takes no
// input while the shop is open, the product views show the prices and what each pays, the wait
// window reports the store's answer or, without one, lets the player close it after 5 s, and
// the rating window opens once.
#include "frame/PlayerInputMgr.h"
#include "frame/Send.h"
#include "frame/TimeModule.h"
#include "monetization/MyIAPMgr.h"
#include "monetization/RateMgr.h"
#include "monetization/ShopMgr.h"
#include "monetization/ZorAdMgr.h"
#include "persistence/RefDataMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/publisher/Publisher.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "support/FreshGameTest.h"
#include "support/GameWindowsSetUp.h"
#include "ui/GameWindows.h"
#include "ui/IAPWaitWindow.h"
#include "ui/RateWindow.h"
#include "ui/ShopWindow.h"
#include "ui/UiWindows.h"
#include "ui/WindowMgr.h"

#include <memory>
#include <string>

namespace {

// Stands in for the board: counts the frames of input it is given.
class CountingInput : public BaseState {
 public:
  // Static because the factory in SetUp gives the object away as a unique_ptr, so a test has no
  // pointer through which to read it. It also outlives each test, so SetUp has to zero it.
  static inline int updates = 0;
  void Update(float) override { ++updates; }
  void Start() override {}
  void Over() override {}
};

class MonetizationWindowTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    RefDataMgr::Instance().InitBasic();
    SetUpGameWindows();
    PlayerInputMgr& input = PlayerInputMgr::Instance();
    input.gearInputFactory = [] { return std::make_unique<CountingInput>(); };
    input.Init();
    input.ChangeState(PlayerInputEnum::GameState);
    // Zeroed as the last step, so input frames counted during setup do not reach the test's own
    // checks.
    CountingInput::updates = 0;
  }

  // Ads stay out of the sandbox in both cases; the flag only picks the store. Configure runs first
  // so that the three managers are initialised with the chosen store in place. A test may call
  // this again while the shop is open, as the price test does.
  static void Start(bool sandbox) {
    gf::publisher::Configure({.sandboxAds = false, .sandboxStore = sandbox});
    ZorAdMgr::Instance().Init();
    ShopMgr::Instance().Init();
    MyIAPMgr::Instance().Init();
  }

  // Steps the game in fixed slices: the clock first, because the others work from the new frame,
  // then scene, tweens and input. The 1e-4 slack absorbs rounding in the summed t: one second at
  // 0.05 gives 20 steps, where a sum just under 1.0 would otherwise add a 21st.
  static void Frames(float seconds, float dt = 0.05f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
      gf::time::BeginFrame(dt);
      gf::Scene::Get().Update(dt);
      gf::TweenRunner::Get().Step(dt);
      PlayerInputMgr::Instance().Update();
    }
  }

  static ShopWindow& OpenShop() {
    WindowMgr::Instance().OpenWindow<ShopWindow>();
    ShopWindow* shop = WindowMgr::Instance().GetWindow<ShopWindow>();
    EXPECT_NE(shop, nullptr);
    return *shop;
  }
  // A label the template failed to bind compares as "<missing>", so the test reports a readable
  // mismatch instead of dereferencing null.
  static std::string TextOf(const gf::Text* text) { return text != nullptr ? text->text() : "<missing>"; }
  // Asks for activeInHierarchy, so a button that is itself active but sits under a hidden parent
  // counts as not shown.
  static bool Shown(const gf::Button* b) { return b != nullptr && b->gameObject().activeInHierarchy(); }
};

TEST_F(MonetizationWindowTest, TheBoardTakesNoInputWhileTheShopIsOpen) {
  Start(false);
  OpenShop();
  // PlayerInputMgr is updated in each of these 20 frames, so a count of 0 means the state blocked
  // the board, not that input was never run.
  Frames(1.0f);
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::BlockInput);
  EXPECT_EQ(CountingInput::updates, 0);
  WindowMgr::Instance().CloseWindow<ShopWindow>();
  Frames(1.0f);
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::GameState);
  EXPECT_GT(CountingInput::updates, 0);

  // The second round starts from PropDragPos. Closing has to bring back the state that was current
  // when the shop opened; going back to a fixed GameState would pass the first round and fail
  // here.
  PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::PropDragPos);
  OpenShop();
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::BlockInput);
  WindowMgr::Instance().CloseWindow<ShopWindow>();
  Frames(1.0f);
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::PropDragPos) << "prop moving goes on";
}

TEST_F(MonetizationWindowTest, ViewsShowEveryProductWithTheTablePriceThenTheStores) {
  Start(false);
  ShopWindow& shop = OpenShop();
  // Asserted rather than expected, because the lines below index these lists up to element 2.
  ASSERT_EQ(shop.timeWarp->views.size(), 3u);
  ASSERT_EQ(shop.boost->views.size(), 3u);
  EXPECT_EQ(TextOf(shop.timeWarp->views[0]->txtPrice), "$0.99");
  EXPECT_EQ(TextOf(shop.timeWarp->views[0]->txtCount), "80K");  // 40 crates of the 2,000 minimum
  EXPECT_EQ(TextOf(shop.boost->views[2]->txtPrice), "$6.99");
  EXPECT_EQ(TextOf(shop.boost->views[2]->txtCount), "24 Hours");
  EXPECT_EQ(TextOf(shop.package2->txtTicket), "x50");
  EXPECT_EQ(TextOf(shop.ticketTip->txtTime), "Number of ad tickets:0");

  // The shop stays open across this second Start, and the same window is read afterwards, so the
  // new prices must reach views that are already built.
  Start(true);  // the sandbox store answers with its own price texts
  EXPECT_EQ(TextOf(shop.timeWarp->views[0]->txtPrice), "US$0.99");
  EXPECT_EQ(TextOf(shop.package1->txtPrice), "US$1.99");
  // The label read 0 above; four tickets are added with the window still open, so it has to follow
  // the count without being reopened.
  ZorAdMgr::Instance().ZorSkinADTicket.GetCard(4);
  EXPECT_EQ(TextOf(shop.ticketTip->txtTime), "Number of ad tickets:4");
}

TEST_F(MonetizationWindowTest, ABuyButtonOpensTheWaitWindowWithTheStoresAnswer) {
  // The failing store goes first because the ticket count carries over between passes: it must
  // still be 0 after the refused purchase, and 10 after the sandbox one. In the other order the
  // refused pass would find the 10 already there.
  for (bool sandbox : {false, true}) {
    SCOPED_TRACE(sandbox);
    Start(sandbox);
    ShopWindow& shop = OpenShop();
    ASSERT_NE(shop.package1->btnBuy, nullptr);
    // No frames run between this click and the checks, so they need the store's answer to have
    // arrived by the time the click returns.
    shop.package1->btnBuy->onClick.Invoke();
    IAPWaitWindow* wait = WindowMgr::Instance().GetWindow<IAPWaitWindow>();
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen(IAPWaitWindow::WindowName));
    EXPECT_EQ(TextOf(wait->txtDesc), sandbox ? "Purchase Success" : "The store is not available");
    EXPECT_EQ(wait->isSuccess, sandbox);
    EXPECT_TRUE(Shown(wait->btnClose));
    EXPECT_EQ(TextOf(wait->txtClose), "OK");
    EXPECT_EQ(ZorAdMgr::Instance().ZorSkinADTicket.SkinADTime(), sandbox ? 10 : 0);
    wait->btnClose->onClick.Invoke();
    // Each window gets a second to finish closing before the next pass opens it again.
    Frames(1.0f);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen(IAPWaitWindow::WindowName));
    WindowMgr::Instance().CloseWindow<ShopWindow>();
    Frames(1.0f);
  }
}

TEST_F(MonetizationWindowTest, WithoutAnAnswerTheWaitWindowOffersCloseAfterFiveSeconds) {
  Start(false);
  bool called = false;
  // Starts as true, so the false expected at the end can only have been written by the callback.
  bool result = true;
  // Called for its effect alone: the manager has to exist before the wait window's own Instance is
  // asked for.
  WindowMgr::Instance();
  IAPWaitWindow* wait = IAPWaitWindow::Instance();
  ASSERT_NE(wait, nullptr);
  wait->ShowWindow([&](bool ok) {
    called = true;
    result = ok;
  });
  // 4.5 s and then one more second put the two checks on either side of the five-second limit.
  // Passing it only brings up the button; the window stays open until the player presses it, and
  // that press reports false to the callback.
  Frames(4.5f);
  EXPECT_EQ(TextOf(wait->txtDesc), "Please wait...");
  EXPECT_FALSE(Shown(wait->btnClose));
  Frames(1.0f);
  EXPECT_TRUE(Shown(wait->btnClose));
  EXPECT_EQ(TextOf(wait->txtClose), "Close");
  EXPECT_TRUE(WindowMgr::Instance().IsOpen(IAPWaitWindow::WindowName));
  wait->btnClose->onClick.Invoke();
  EXPECT_TRUE(called);
  EXPECT_FALSE(result);
}

TEST_F(MonetizationWindowTest, TheRatingWindowOpensOnceWhateverTheAnswer) {
  TimeModule::Instance().SetCountMinute(5);
  RateMgr::Instance().Init();
  WindowMgr& windows = WindowMgr::Instance();
  // The purchase message goes through RateMgr, so its rule for when to ask is what gets tested,
  // not just the window.
  auto buy = [] { Send::SendMsg(SendType::HasBuyOne, MsgArgs{0}); };
  buy();
  ASSERT_TRUE(windows.IsOpen(RateWindow::WindowName));
  RateWindow* rate = windows.GetWindow<RateWindow>();
  ASSERT_NE(rate->btnYes, nullptr);
  ASSERT_NE(rate->btnNo, nullptr);
  rate->btnNo->onClick.Invoke();
  Frames(1.0f);
  EXPECT_FALSE(windows.IsOpen(RateWindow::WindowName));
  buy();
  EXPECT_FALSE(windows.IsOpen(RateWindow::WindowName));

  // Opened directly, since the message no longer opens it. The rate pointer from before is still
  // good because closing a window deactivates its object and keeps it for the next opening.
  windows.OpenWindow<RateWindow>();  // the yes button hands over to the store's prompt
  gf::log::ScopedCapture log;
  rate->btnYes->onClick.Invoke();
  EXPECT_TRUE(log.Contains("rating prompt requested"));
  Frames(1.0f);
  EXPECT_FALSE(windows.IsOpen(RateWindow::WindowName));
}

}  // namespace
