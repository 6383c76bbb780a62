#include "TowerModelsTest.h"

#include "platform/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tower/ArmColliderProxy.h"
#include "tower/BallProxy.h"
#include "tower/BallView.h"
#include "tower/RoboticArm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class RoboticArmTest : public TowerModelsTest {
 protected:
  void SetUp() override {
    TowerModelsTest::SetUp();
    armObject = gf::GameObject::Create("arm");
    armObject->transform().SetLocalEulerAngles({0.0f, 0.0f, -20.0f});
    arm = armObject->AddComponent<RoboticArm>();
    gf::GameObject* paddleObject = gf::GameObject::Create("paddle", &armObject->transform());
    paddleObject->transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    paddle = paddleObject->AddComponent<ArmColliderProxy>();
    paddle->Center = &armObject->transform();
    ball = MakeBall({0.3f, 0.2f, -1.1f});
    Run(1);  // the arm's start
  }
  gf::GameObject* MakeBall(glm::vec3 at) {
    gf::GameObject* b = gf::GameObject::Create("ball");
    b->transform().SetPosition(at);
    auto* body = b->AddComponent<gf::Rigidbody>();
    body->SetLinearFactor({1.0f, 1.0f, 0.0f});
    body->SetUseGravity(false);
    b->AddComponent<gf::SphereCollider>()->SetRadius(0.18f);
    b->AddComponent<BallProxy>()->SetData(&view, body);
    return b;
  }
  static void Run(int frames, float dt = 1.0f / 120.0f) {
    for (int i = 0; i < frames; ++i) {
      gf::time::BeginFrame(dt);
      gf::Scene::Get().Update(dt);
    }
  }
  // Degrees about z, in −180 … 180.
  float Angle() const { return Wrap(armObject->transform().localEulerAngles().z); }
  static float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }
  gf::Collision ContactWith(gf::GameObject* other) const {
    gf::Collision c;
    c.gameObject = other;
    c.rigidbody = other->GetComponent<gf::Rigidbody>();
    return c;
  }

  BallView view;
  gf::GameObject* armObject = nullptr;
  RoboticArm* arm = nullptr;
  ArmColliderProxy* paddle = nullptr;
  gf::GameObject* ball = nullptr;
};

TEST_F(RoboticArmTest, SwingsUpInATwelfthOfASecondAndBackInAQuarter) {
  EXPECT_NEAR(Wrap(arm->StartAngle), -20.0f, 1e-3f);
  arm->OnTriggerEnter(*ball);
  // Frames of 1/120 s from the trigger: up at 12 swings a second, back at 4.
  struct Case {
    int frames;  // run before the check
    float rate;
    bool inPress;
  };
  const Case cases[] = {
      {5, 0.5f, true},     // 1/24 s
      {5, 1.0f, false},    // 1/12 s: full swing, going back
      {15, 0.5f, false},   // 1/8 s later
      {15, 0.0f, false},   // at rest again 1/4 s after the top
      {10, 0.0f, false},   // and stays there
  };
  int elapsed = 0;
  for (const Case& c : cases) {
    Run(c.frames);
    elapsed += c.frames;
    SCOPED_TRACE(testing::Message() << elapsed << " frames");
    EXPECT_NEAR(arm->AnimRate, c.rate, 1e-4f);
    EXPECT_EQ(arm->InPress, c.inPress);
    EXPECT_NEAR(Angle(), -20.0f + 60.0f * c.rate, 1e-2f);
    EXPECT_NEAR(paddle->BaseElasticity, 18.0f * c.rate, 1e-3f);
  }
}

TEST_F(RoboticArmTest, OnlyABallAtRestStartsASwing) {
  gf::GameObject* stone = gf::GameObject::Create("stone");
  arm->OnTriggerEnter(*stone);
  Run(1);
  EXPECT_FALSE(arm->InPress);
  EXPECT_EQ(arm->AnimRate, 0.0f);

  arm->OnTriggerEnter(*ball);
  Run(10);  // at the top, on the way back
  ASSERT_FALSE(arm->InPress);
  ASSERT_GT(arm->AnimRate, 0.0f);
  arm->OnTriggerEnter(*MakeBall({0.5f, 0.2f, 0.0f}));
  Run(1);
  EXPECT_FALSE(arm->InPress) << "a ball landing on a returning arm restarted it";
  Run(40);
  EXPECT_EQ(arm->AnimRate, 0.0f);
  arm->OnTriggerEnter(*ball);
  Run(1);
  EXPECT_TRUE(arm->InPress);
}

TEST_F(RoboticArmTest, PaddlePushesAlongItsUpHardestNearThePivot) {
  // At rest the paddle has no strength: a resting ball is not pushed.
  paddle->OnCollisionEnter(ContactWith(ball));
  EXPECT_NEAR(glm::length(ball->GetComponent<gf::Rigidbody>()->velocity()), 0.0f, 1e-5f);

  // Distances in the balls' plane: a ball in front of the pivot is at the pivot.
  struct Case {
    glm::vec3 at;
    float closeness;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, -1.1f}, 1.0f},
      {{0.3f, 0.4f, 0.0f}, 0.5f},
      {{0.8f, 0.6f, -0.7f}, 0.0f},
      {{2.0f, 0.0f, 0.0f}, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(paddle->Closeness(c.at), c.closeness, 1e-5f) << c.at.x << ", " << c.at.y;
  }

  paddle->BaseElasticity = 10.0f;
  ball->transform().SetPosition({0.3f, 0.4f, -1.1f});  // closeness 0.5
  auto* body = ball->GetComponent<gf::Rigidbody>();
  paddle->OnCollisionEnter(ContactWith(ball));
  const glm::vec3 up = paddle->transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  EXPECT_NEAR(glm::length(body->velocity() - 5.0f * glm::vec3(up.x, up.y, 0.0f)), 0.0f, 1e-4f);
  // While it stays: a tenth of the push per second of frame time.
  gf::time::BeginFrame(0.02f);
  paddle->OnCollisionStay(ContactWith(ball));
  EXPECT_NEAR(glm::length(body->velocity()), 5.0f + 5.0f * 0.02f * 10.0f, 1e-4f);
}

}  // namespace
