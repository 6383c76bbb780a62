/*
 * Drops balls into a started tower and checks what their level, height and rainbow change do to
 * model, motion and lifetime. AddBall returns a view whose trans() belongs to the current model,
 * so the model has to be fetched again after a swap. Each Frame() advances 0.02 s, and a ball
 * marked for removal leaves the list at the next update. Views are pooled, which lets a test
 * compare pointers across drops.
 */
#include "TowerViewTest.h"

#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tower/BallProxy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class BallViewTest : public TowerViewTest {
 protected:
  void SetUp() override {
    TowerViewTest::SetUp();
    StartTower();
  }
  static gf::GameObject& Model(BallView& ball) { return ball.trans()->gameObject(); }
};

TEST_F(BallViewTest, ModelScaleAndContactRadiusFollowTheLevel) {
  struct Case {
    int lv;
    const char* model;
    float scale;
  };
  // Fifteen models serve the levels in turn, and the second round is drawn larger: level 16 is
  // model 1 at 1.3, level 30 is model 15 at 1.3.
  for (const Case& c : {Case{1, "ball_01(Clone)", 1.0f}, Case{15, "ball_15(Clone)", 1.0f},
                        Case{16, "ball_01(Clone)", 1.3f}, Case{30, "ball_15(Clone)", 1.3f}}) {
    SCOPED_TRACE(c.lv);
    BallView* ball = Balls().AddBall({0, 3, -1.1f}, c.lv);
    gf::GameObject& model = Model(*ball);
    EXPECT_EQ(model.name(), c.model);
    EXPECT_FLOAT_EQ(model.transform().localScale().x, c.scale);
    auto* collider = model.GetComponent<gf::SphereCollider>();
    // The contact radius stays 0.18 in world units at either scale, so a model enlarged to 1.3
    // needs a local radius of about 0.138.
    EXPECT_FLOAT_EQ(collider->radius() * model.transform().lossyScale().x, 0.18f);
    EXPECT_EQ(collider->layer() & collider->mask(), 0u) << "balls must not meet balls";
    EXPECT_EQ(model.GetComponent<BallProxy>()->ballView, ball);
    EXPECT_EQ(ball->GetRigidbody()->linearFactor(), glm::vec3(1, 1, 0));
  }
}

TEST_F(BallViewTest, FallOutHeightSitsFiveBelowTheLowestCylinderButNeverAboveMinusEight) {
  struct Case {
    int cylinders;  // the lowest is in row (cylinders − 1) / 12, at y = 1 − row
    float logMinY;
  };
  // The height is the lower of −8 and the lowest cylinder minus five: 137 cylinders end in row 136
  // / 12 = 11 at y = −10, which gives −15, while 9 end at y = 1, where −4 loses to −8.
  for (const Case& c : {Case{0, -8.0f}, Case{9, -8.0f}, Case{137, -15.0f}, Case{365, -34.0f}}) {
    SCOPED_TRACE(c.cylinders);
    World(0).SetHasCylineder(c.cylinders);
    gf::log::ScopedCapture capture;
    EXPECT_FLOAT_EQ(Balls().AddBall({0, 3, 0}, 1)->GetLogMinY(), c.logMinY);
    EXPECT_TRUE(capture.Lines().empty()) << "an empty tower is no missing position";
  }
}

TEST_F(BallViewTest, FallsInItsPlaneAndIsPooledOnceBelowTheTower) {
  BallView* ball = Balls().AddBall({8.0f, 3.0f, -1.1f}, 2);  // beside the tower: a free fall
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_NEAR(ball->trans()->position().y, 3.0f - 0.5f * 9.81f * 0.4f * 0.4f, 0.05f);
  EXPECT_FLOAT_EQ(ball->trans()->position().z, -1.1f);
  int frames = 20;
  while (Balls().BallNum() > 0 && frames < 400) {
    Frame();
    ++frames;
  }
  ASSERT_EQ(Balls().BallNum(), 0);
  // Ends on the first check at or below −8, which comes at most 0.3 s late.
  const float fallTime = std::sqrt(2.0f * 11.0f / 9.81f);
  // From y = 3 to −8 is 11 units, about 1.498 s of fall. The upper margin of 0.32 s is the 0.3 s
  // check delay plus one frame.
  EXPECT_GE(frames * 0.02f, fallTime - 0.02f);
  EXPECT_LE(frames * 0.02f, fallTime + 0.32f);
  // The view and its model are reused by the next drop.
  EXPECT_EQ(Balls().AddBall({0, 3, 0}, 2), ball);
}

TEST_F(BallViewTest, SpawnedBelowTheFallOutHeightEndsAtTheFirstCheck) {
  Balls().AddBall({0, -20, 0}, 1);
  Frame();
  EXPECT_EQ(Balls().BallNum(), 0);
}

TEST_F(BallViewTest, RemovedBallLivesUntilTheNextUpdate) {
  BallView* ball = Balls().AddBall({0, 3, 0}, 1);
  Balls().RemoveBall(ball);
  EXPECT_EQ(Balls().BallNum(), 1);
  EXPECT_NE(ball->trans(), nullptr);
  Balls().Update();
  EXPECT_EQ(Balls().BallNum(), 0);
  EXPECT_EQ(ball->trans(), nullptr);
}

TEST_F(BallViewTest, BallsDoNotTouchEachOther) {
  BallView* a = Balls().AddBall({8.0f, 3.0f, 0.0f}, 1);
  // Centres 0.1 apart are far inside two radii of 0.18, so a contact between the balls would push
  // them apart.
  BallView* b = Balls().AddBall({8.0f, 3.1f, 0.0f}, 1);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FLOAT_EQ(a->trans()->position().x, 8.0f);
  EXPECT_FLOAT_EQ(b->trans()->position().x, 8.0f);
  EXPECT_NEAR(b->trans()->position().y - a->trans()->position().y, 0.1f, 1e-4f);
}

TEST_F(BallViewTest, RainbowSwapsTheModelOnceAndKeepsTheMotion) {
  BallView* ball = Balls().AddBall({8.0f, 3.0f, 0.0f}, 16);
  for (int i = 0; i < 10; ++i) Frame();
  const glm::vec3 velocity = ball->GetRigidbody()->velocity();
  gf::GameObject* old = &Model(*ball);
  ball->BeComeRainBow();
  gf::GameObject& rainbow = Model(*ball);
  EXPECT_TRUE(ball->IsRainbow());
  EXPECT_EQ(rainbow.name(), "ball_rainbow(Clone)");
  EXPECT_FALSE(old->activeSelf());
  EXPECT_EQ(ball->GetLV(), 16);
  EXPECT_FLOAT_EQ(rainbow.transform().localScale().x, 1.3f);
  EXPECT_NEAR(glm::length(ball->GetRigidbody()->velocity() - velocity), 0.0f, 1e-5f);

  // Gravity alters the velocity here, so a second call that restored the one from the first swap
  // would show.
  Frame();
  const glm::vec3 later = ball->GetRigidbody()->velocity();
  ball->BeComeRainBow();
  EXPECT_EQ(&Model(*ball), &rainbow);
  EXPECT_EQ(ball->GetRigidbody()->velocity(), later);
}

}  // namespace
