/*
 * Checks what a ball contact on a tower cylinder does to the cash, the income labels, the ball's
 * speed and the listening props, and how a bought layer extends the tower. Most contact tests hand
 * a ball straight to a view or its collision proxy, without running physics, so one call is one
 * contact; a falling-ball test and the button clicks run real frames. Results are read back from
 * the currency balance, from the labels under the object pool's transform and from the recorded
 * contact messages. These live in process-wide singletons, so the fixture starts from a fresh game
 * and the case loops reset what they measure. The second fixture reuses the first for the purchase
 * button, its price and its dimming overlay.
 */
#include "TowerViewTest.h"

#include "economy/BoostModule.h"
#include "frame/Send.h"
#include "frame/ToolMgr.h"
#include "localization/LanguageMgr.h"
#include "persistence/RefDataMgr.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "props/PropMgr.h"
#include "props/PropViewMgr.h"
#include "tower/CylinderProxy.h"
#include "animation/IncomeRecycleProxy.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class CylinderViewTest : public TowerViewTest {
 protected:
  // The order matters: the base SetUp drops the message buses, so the listener has to be
  // registered after it. The hit list is static and outlives a test, so it is emptied here. The
  // tower comes last, once its templates and the pool are ready.
  void SetUp() override {
    TowerViewTest::SetUp();
    hits.clear();
    Send::RegisterMsg(SendType::CyliderBeBallCollision, BroadcastCallBack::Of<&OnHit>());
    StartTower();
  }
  // There is no bounds check: order must lie in 0 to HasNum() - 1, so it cannot be used once
  // ClearView has emptied the list.
  static CylinderView& View(int order) { return *Views().CylinderViews()[static_cast<size_t>(order)]; }
  // A label on screen: a label that gave way stays active, hidden, until its next update.
  static bool Shown(gf::GameObject& o) {
    // The name test must stay first. The pool's transform also holds other objects, which may have
    // no "txt" child, and the short circuit keeps Find's result from being dereferenced for them.
    return o.name() == "coinCount(Clone)" && o.activeSelf() && o.Find("txt")->activeSelf();
  }
  // Returns the last shown label in child order, or null when none shows. With several on screen
  // this need not be the one touched last, so tests that want the label of one contact clear the
  // others first or know which is showing.
  static gf::GameObject* LastCoin() {
    gf::GameObject* found = nullptr;
    for (gf::Transform* t : ObjectPool::Instance().PoolTrans()->children()) {
      if (Shown(t->gameObject())) found = &t->gameObject();
    }
    return found;
  }
  // The labels go back as their time runs out on the frames this fixture does not run.
  static void ClearLabels() {
    while (gf::GameObject* coin = LastCoin()) coin->GetComponent<IncomeRecycleProxy>()->RecycleNow();
  }
  // The coin must not be null; callers check LastCoin's result first or pass an object they found
  // themselves.
  static std::string CoinText(gf::GameObject* coin) {
    return coin->GetComponentInChildren<gf::TextMesh>()->text();
  }
  // The first active unlock effect under the pool's transform. Null means none is playing, which
  // is how a refused purchase is told from a completed one.
  static gf::GameObject* ActiveFX() {
    for (gf::Transform* t : ObjectPool::Instance().PoolTrans()->children()) {
      if (t->gameObject().name() == "fx_floorUnlock(Clone)" && t->gameObject().activeSelf()) {
        return &t->gameObject();
      }
    }
    return nullptr;
  }

  // The ball is a borrowed pointer, used for identity; it says nothing about whether the ball is
  // still in the tower.
  struct Hit {
    int order;
    BallView* ball;
  };
  // Static because the message callback is a plain static function with no fixture instance to
  // write to.
  static inline std::vector<Hit> hits;

 private:
  static void OnHit(const MsgArgs& objs) {
    hits.push_back({objs[0].As<int>(), objs[1].As<BallView*>()});
  }
};

TEST_F(CylinderViewTest, OneViewPerOwnedCylinderAtItsPosition) {
  ASSERT_EQ(Views().HasNum(), 9);
  for (int order = 0; order < 9; ++order) {
    EXPECT_EQ(View(order).trans()->position(), CylinderPosMgr::Instance().GetPos(order));
  }
  // The point is about 0.42 from cylinder 4 (0.3 on both axes), near enough to name it; the next
  // point is far below the owned cylinders and gives -1.
  EXPECT_EQ(Views().NearPos(CylinderPosMgr::Instance().GetPos(4) + glm::vec3(0.3f, 0.3f, 0)), 4);
  EXPECT_EQ(Views().NearPos(glm::vec3(0, -20, 0)), -1);
}

TEST_F(CylinderViewTest, ContactPaysTheLevelIncomeTimesRainbowAndBoost) {
  struct Case {
    int lv;
    bool rainbow;
    bool boost;
    double cash;  // balances are whole: 40.5 rounds half to even
    const char* text;
  };
  // The base income is 3 to the power of the level: 3, 27 and 729 for levels 1, 3 and 6. Rainbow
  // multiplies by 1.5 and the boost by 2, so both give 27 x 3 = 81. The label keeps the base
  // amount and names the combined multiplier, leaving it out when it is 1.
  const Case cases[] = {{3, false, false, 27, "27"},     {3, true, true, 81, "27 x3"},
                        {3, false, true, 54, "27 x2"},   {3, true, false, 40, "27 x1.5"},
                        {1, false, false, 3, "3"},       {6, false, false, 729, "729"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ClearLabels();
    CurrencyMgr::Instance().SetGold(0);
    // Written in every case, so that a boost from the case before does not carry over.
    BoostModule::Instance().ContinueTimer = c.boost ? 60.0f : 0.0f;
    // At x = 8 the ball is outside the layout, whose cylinders end at x = 4.8, and no frame runs,
    // so the direct call below is the one contact that pays.
    BallView* ball = Balls().AddBall({8, 3, 0}, c.lv);
    if (c.rainbow) ball->BeComeRainBow();
    hits.clear();
    View(2).BeBallCollider(*ball);
    EXPECT_DOUBLE_EQ(Cash(), c.cash);
    gf::GameObject* coin = LastCoin();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(CoinText(coin), c.text);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].order, 2);
    EXPECT_EQ(hits[0].ball, ball);
  }
}

TEST_F(CylinderViewTest, AHitWhereALabelShowsAddsToItInsteadOfCoveringIt) {
  // Drops a new ball for every hit, so a shared label comes from the cylinder and not from the
  // ball. While a single label shows, the result is the label this hit made or added to.
  auto hit = [](int order, int lv, bool rainbow = false) {
    BallView* ball = Balls().AddBall({8, 3, 0}, lv);
    if (rainbow) ball->BeComeRainBow();
    View(order).BeBallCollider(*ball);
    return LastCoin();
  };
  gf::GameObject* first = hit(2, 3);
  EXPECT_EQ(hit(2, 3), first);
  gf::time::BeginFrame(0.3f);  // still shown: a later hit still adds
  EXPECT_EQ(hit(2, 1), first);
  // 27 + 27 + 3: two level 3 hits and one of level 1 on the same label.
  EXPECT_EQ(CoinText(first), "57");

  // Labels give way by the strip they cover, so the second cylinder is picked by comparing strips
  // for the same text. The first whose strip is clear of cylinder 2's is used, and the search
  // fails the test if there is none.
  const auto spotOf2 = IncomeRecycleProxy::StripAt(View(2).trans()->position(), 1.0f, "27");
  int far = -1;
  for (int order = 0; order < Views().HasNum() && far < 0; ++order) {
    if (!IncomeRecycleProxy::StripAt(View(order).trans()->position(), 1.0f, "27").Overlaps(spotOf2)) {
      far = order;
    }
  }
  ASSERT_GE(far, 0);
  gf::GameObject* other = hit(far, 3);
  EXPECT_NE(other, first);
  EXPECT_EQ(CoinText(other), "27");
  EXPECT_EQ(CoinText(first), "57");

  // A rainbow ball's "x1.5" cannot join a plain sum: the old label gives way.
  hit(2, 3, true);
  std::vector<std::string> shown;
  for (gf::Transform* t : ObjectPool::Instance().PoolTrans()->children()) {
    if (Shown(t->gameObject())) shown.push_back(CoinText(&t->gameObject()));
  }
  // Sorted because the pool's child order is not what is being tested. The 57 is gone: cylinder 2
  // now shows the rainbow hit alone.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"27", "27 x1.5"}));
  // Replacing a label takes no money back: two hits of 27 on cylinder 2, one on the far cylinder,
  // the 3 and the 40 make 124.
  EXPECT_DOUBLE_EQ(Cash(), 3 * 27.0 + 3 + 40);  // 40.5 rounds half to even
}

TEST_F(CylinderViewTest, LabelsOfABurstOfHitsNeverCoverEachOther) {
  std::vector<IncomeRecycleProxy*> live;
  for (int i = 0; i < 300; ++i) {
    if (i % 7 == 0) gf::time::BeginFrame(0.05f);
    BallView* ball = Balls().AddBall({8, 3, 0}, 1 + (i * 5) % 12);
    if (i % 11 == 0) ball->BeComeRainBow();
    // Steps of 4 around nine cylinders reach all of them, and the level above runs through 1 to
    // 12, so labels of many widths appear next to each other. Time moves on 0.05 s every seventh
    // hit.
    View((i * 4) % Views().HasNum()).BeBallCollider(*ball);
    live.clear();
    for (gf::Transform* t : ObjectPool::Instance().PoolTrans()->children()) {
      if (Shown(t->gameObject())) live.push_back(t->gameObject().GetComponent<IncomeRecycleProxy>());
    }
    // Compares each pair once, after every hit, so a failure names the hit that caused the
    // overlap.
    for (size_t a = 0; a < live.size(); ++a) {
      for (size_t b = a + 1; b < live.size(); ++b) {
        ASSERT_FALSE(live[a]->Claimed().Overlaps(live[b]->Claimed())) << "hit " << i;
      }
    }
  }
  // Guards against an empty proof: with fewer than two labels the pair check would have compared
  // nothing.
  EXPECT_GE(live.size(), 2u);
}

// Label texts are remembered by amount: among many sums and multipliers, each label still shows
// its own.
TEST_F(CylinderViewTest, EveryLabelShowsItsOwnSumAmongManyRememberedTexts) {
  for (int i = 0; i < 400; ++i) {
    if (i % 9 == 0) gf::time::BeginFrame(0.05f);
    BallView* ball = Balls().AddBall({8, 3, 0}, 1 + (i * 7) % 15);
    if (i % 5 == 0) ball->BeComeRainBow();
    // Steps of 3 around nine cylinders land on 0, 3 and 6 alone, so hits pile up there and make
    // many different sums, while the levels run through all of 1 to 15.
    View((i * 3) % Views().HasNum()).BeBallCollider(*ball);
    for (gf::Transform* t : ObjectPool::Instance().PoolTrans()->children()) {
      if (!Shown(t->gameObject())) continue;
      const auto& label = *t->gameObject().GetComponent<IncomeRecycleProxy>();
      // The expected text is built afresh from the label's own amount and multiplier, so a
      // remembered text handed to the wrong label shows up as a mismatch.
      std::string expected = ToolMgr::Instance().ACNum(label.amount(), false, 3);
      if (label.mul() > 1.0f) expected += fmt::format(" x{0}", label.mul());
      ASSERT_EQ(CoinText(&t->gameObject()), expected) << "hit " << i;
    }
  }
}

TEST_F(CylinderViewTest, TwoRainbowBallsUnderABoostEarnEightyOneEach) {
  BoostModule::Instance().StartBoost(30.0f);
  BallView* a = Balls().AddBall({8, 3, 0}, 3);
  BallView* b = Balls().AddBall({8, 4, 0}, 3);
  a->BeComeRainBow();
  b->BeComeRainBow();
  View(0).BeBallCollider(*a);
  View(0).BeBallCollider(*b);
  // The first ball pays again on another cylinder: its rainbow is not used up by a payment.
  View(1).BeBallCollider(*a);
  EXPECT_DOUBLE_EQ(Cash(), 3 * 81.0);
  EXPECT_EQ(Contacts(), 3);
  EXPECT_DOUBLE_EQ(ContactPaid(), 3 * 81.0);
}

TEST_F(CylinderViewTest, IncomeTextShrinksForBallsBelowTheBestLevel) {
  struct Case {
    int maxLevel, lv;
    float scale;
  };
  // Full size at or above the best level, 0.8 one level below and 0.6 two below. Level 1 against a
  // best of 5 still gives 0.6, the floor.
  for (const Case& c : {Case{5, 5, 1.0f}, Case{5, 9, 1.0f}, Case{5, 4, 0.8f}, Case{5, 3, 0.6f},
                        Case{5, 1, 0.6f}}) {
    SCOPED_TRACE(c.lv);
    EXPECT_FLOAT_EQ(CylinderView::TextScale(c.maxLevel, c.lv), c.scale);
  }
}

TEST_F(CylinderViewTest, OnlyAWorkingX5IncomeOrRainbowPropTakesThePayment) {
  struct Case {
    PropType prop;
    float cd;
    double cash;
  };
  // A working X5Income or Rainbow leaves the cash at 0 on contact. The same X5Income on cooldown
  // lets the 27 through, as do the other types listed even while working.
  const Case cases[] = {{PropType::X5Income, 0.0f, 0},   {PropType::Rainbow, 0.0f, 0},
                        {PropType::X5Income, 2.0f, 27},  {PropType::GarbageCan, 0.0f, 27},
                        {PropType::Split, 0.0f, 27},     {PropType::NewGear, 0.0f, 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.prop));
    CurrencyMgr::Instance().SetGold(0);
    // A cylinder takes one prop, so the one from the case before has to go or UseProp would return
    // null.
    PropViewMgr::Instance().SetOff();
    BasePropView* prop = PropMgr::Instance().UseProp(c.prop, 4);
    ASSERT_NE(prop, nullptr);
    if (c.cd > 0.0f) prop->IntoCD(c.cd);
    BallView* ball = Balls().AddBall({8, 3, 0}, 3);
    hits.clear();
    View(4).BeBallCollider(*ball);
    EXPECT_DOUBLE_EQ(Cash(), c.cash);
    EXPECT_EQ(hits.size(), 1u) << "the props hear of every contact";
    View(5).BeBallCollider(*ball);
    EXPECT_DOUBLE_EQ(Cash(), c.cash + 27) << "a neighbour pays as usual";
  }
}

TEST_F(CylinderViewTest, ContactPushesTheBallAwayFromTheRodInItsPlane) {
  struct Case {
    glm::vec3 offset;  // ball minus cylinder
    glm::vec3 push;
  };
  // The push has speed 3 along the offset in x and y, with z ignored. For (-0.3, 0.4) the length
  // is 0.5, the direction (-0.6, 0.8) and the push (-1.8, 2.4). A ball exactly on the axis has no
  // direction and gets no push, but still pays.
  const Case cases[] = {{{0.3f, 0.0f, -1.1f}, {3, 0, 0}},
                        {{0.0f, 0.38f, -0.7f}, {0, 3, 0}},
                        {{-0.3f, 0.4f, 0.0f}, {-1.8f, 2.4f, 0}},
                        {{0.0f, 0.0f, -0.7f}, {0, 0, 0}}};
  CylinderView& view = View(3);
  auto* proxy = view.Model()->GetComponent<CylinderProxy>();
  ASSERT_NE(proxy, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y << "," << c.offset.z);
    CurrencyMgr::Instance().SetGold(0);
    BallView* ball = Balls().AddBall(view.trans()->position() + c.offset, 3);
    gf::Collision collision;
    collision.gameObject = &ball->trans()->gameObject();
    // Called by hand, with just the other object filled in, so the velocity read next holds the
    // push without gravity or a solver step.
    proxy->OnCollisionEnter(collision);
    EXPECT_NEAR(glm::length(ball->GetRigidbody()->velocity() - c.push), 0.0f, 1e-5f);
    EXPECT_DOUBLE_EQ(Cash(), 27);
    Balls().ClearAllBall();
  }
  // Anything but a ball is ignored.
  gf::Collision other;
  other.gameObject = View(4).Model();
  CurrencyMgr::Instance().SetGold(0);
  hits.clear();
  proxy->OnCollisionEnter(other);
  EXPECT_DOUBLE_EQ(Cash(), 0);
  EXPECT_TRUE(hits.empty());
}

TEST_F(CylinderViewTest, AFallingBallPaysOncePerContactBegin) {
  // The rod lies along z and is 3 long, so a ball at depth -1.1 still meets it. The 0.05 to the
  // side puts the contact slightly off centre.
  const glm::vec3 top = View(0).trans()->position();
  Balls().AddBall(top + glm::vec3(0.05f, 1.0f, -1.1f), 3);
  // Ends when the ball has left the tower, or after 200 frames if it has not.
  for (int i = 0; i < 200 && Balls().BallNum() > 0; ++i) Frame();
  EXPECT_GE(Contacts(), 1);
  // How often the ball bounces is left open; what must hold is 27 for every contact counted, so
  // resting against a rod earns nothing extra.
  EXPECT_DOUBLE_EQ(Cash(), 27.0 * static_cast<double>(Contacts()));
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].order, 0);
}

class LayerBuyTest : public CylinderViewTest {
 protected:
  static gf::GameObject* NewFloor() { return Views().UnlockNewCylinder; }
  // The "unable" overlay is active while the cash falls short of the price.
  static bool Dimmed() { return NewFloor()->Find("Canvas/btnUnlock/unable")->activeSelf(); }
  // Read from the world on every call, so it changes with a purchase; a test that needs the price
  // it paid must keep it beforehand.
  static double Price() { return World(0).BuyPrice(); }
};

TEST_F(LayerBuyTest, ExactCashBuysALayerAndOneShortDoesNothing) {
  // Balances are whole and the price is not: the smallest balance that affords it.
  const double price = Price();
  // With a price of 100.4, for example, 101 buys and 100 does not, and the balance left is 0.6
  // rounded to 1.
  const double enough = std::ceil(price);
  CurrencyMgr::Instance().SetGold(enough - 1);
  EXPECT_TRUE(Dimmed());
  Views().BuyCyliner();
  EXPECT_DOUBLE_EQ(Cash(), enough - 1);
  EXPECT_EQ(Views().HasNum(), 9);
  EXPECT_EQ(ActiveFX(), nullptr);

  CurrencyMgr::Instance().AddCoin(1);
  EXPECT_FALSE(Dimmed()) << "the overlay follows the cash";
  Views().BuyCyliner();
  EXPECT_DOUBLE_EQ(Cash(), std::nearbyint(enough - price));
  // The fourth layer adds five cylinders to the nine, in the saved record and in the views alike.
  EXPECT_EQ(World(0).HasCylineder(), 14);
  EXPECT_EQ(Views().HasNum(), 14);
  EXPECT_EQ(View(13).trans()->position(), CylinderPosMgr::Instance().GetPos(13));
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_NE(ActiveFX(), nullptr);
  // The decoration of four layers shows, the fifth not yet.
  EXPECT_TRUE(Views().ShapeCylinderRoot->Find("w4")->activeSelf());
  EXPECT_FALSE(Views().ShapeCylinderRoot->Find("w5")->activeSelf());
  // The button moves below the new cylinders and asks the next price.
  EXPECT_FLOAT_EQ(NewFloor()->transform().position().y, CylinderPosMgr::Instance().GetPos(15).y);
  EXPECT_FLOAT_EQ(NewFloor()->transform().position().z, -2.0f);
  EXPECT_EQ(NewFloor()->Find("Canvas/btnUnlock/txtCash")->GetComponent<gf::Text>()->text(),
            ToolMgr::Instance().ACNum(Price(), false, 3));
  // At most 1 is left after the purchase, which does not cover the next price.
  EXPECT_TRUE(Dimmed());
}

TEST_F(LayerBuyTest, TheButtonNamesWhatItBuysInThePlayersLanguage) {
  const gf::Text* title = NewFloor()->Find("Canvas/btnUnlock/txtTitle")->GetComponent<gf::Text>();
  // Until the reference tables are loaded the title shows its key. The same label object is read
  // again below, so the language change has to reach a button already on screen.
  EXPECT_EQ(title->text(), CylinderViewMgr::NewLayerKey);
  RefDataMgr::Instance().InitBasic();
  LanguageMgr::Instance().SetCurLang(15);
  EXPECT_EQ(title->text(), "Neue Ebene");
  EXPECT_NE(NewFloor()->Find("Canvas/btnUnlock/icon")->GetComponent<gf::Image>()->sprite(), nullptr);
}

TEST_F(LayerBuyTest, AClickOnTheButtonBuysOnlyWhenAffordable) {
  const glm::ivec2 screen = gf::app::ScreenSize();
  gf::app::SetScreenSize({540, 960});
  gf::GameObject::Create("EventSystem")->AddComponent<gf::EventSystem>();
  gf::GameObject* eye = gf::GameObject::Create("Camera");
  auto* camera = eye->AddComponent<gf::Camera>();
  camera->SetPixelSize(gf::app::ScreenSize());
  // The camera is put level with the button, and world points are turned into pixels through it,
  // so the clicks take the same way as a player's.
  const glm::vec3 button = NewFloor()->Find("Canvas/btnUnlock")->transform().position();
  eye->transform().SetPosition(glm::vec3(0.0f, button.y, -20.0f));
  // Press and release each get their own input frame followed by a game frame, so the event system
  // sees them one after the other.
  auto click = [](glm::vec2 at) {
    const gf::input::Contact mouse{};
    gf::input::BeginFrame();
    gf::input::PointerDown(mouse, at);
    Frame();
    gf::input::BeginFrame();
    gf::input::PointerUp(mouse, at);
    Frame();
  };
  const glm::vec2 onScreen = glm::vec2(camera->WorldToScreenPoint(button));
  CurrencyMgr::Instance().SetGold(std::ceil(Price()) - 1);
  click(onScreen);
  EXPECT_EQ(World(0).HasCylineder(), 9) << "short of cash";
  // Now the cash is ample, so the miss that follows is down to the position alone.
  CurrencyMgr::Instance().SetGold(Price() * 3);
  click(onScreen + glm::vec2(0.0f, 300.0f));
  EXPECT_EQ(World(0).HasCylineder(), 9) << "beside the button";
  click(onScreen);
  EXPECT_EQ(World(0).HasCylineder(), 14);
  // Set up twice, a click still buys one layer; not heard once the listeners are gone.
  Views().InitMsg();
  CurrencyMgr::Instance().SetGold(Price() * 3);
  // The button moved down with the purchase while the camera stayed, so its pixels are worked out
  // again; the earlier point is out of date.
  click(glm::vec2(camera->WorldToScreenPoint(
      NewFloor()->Find("Canvas/btnUnlock")->transform().position())));
  EXPECT_EQ(unlocks.size(), 2u);
  Views().ClearMsg();
  click(glm::vec2(camera->WorldToScreenPoint(
      NewFloor()->Find("Canvas/btnUnlock")->transform().position())));
  EXPECT_EQ(unlocks.size(), 2u);
  gf::input::Reset();
  gf::app::SetScreenSize(screen);
}

TEST_F(LayerBuyTest, ClearViewReturnsEverythingToThePool) {
  // Both pointers are taken before clearing and stay usable after it, because the objects are
  // switched off and kept in the pool rather than destroyed.
  gf::GameObject* model = View(0).Model();
  gf::GameObject* floor = NewFloor();
  Views().ClearMsg();
  Views().ClearView();
  EXPECT_EQ(Views().HasNum(), 0);
  EXPECT_FALSE(model->activeSelf());
  EXPECT_FALSE(floor->activeSelf());
  // A new visit builds the tower again from the pool.
  Frame();
  Views().SetUp();
  EXPECT_EQ(Views().HasNum(), 9);
  // The same object comes back, so a new visit reuses the pooled button instead of making another.
  EXPECT_EQ(NewFloor(), floor);
}

}  // namespace
