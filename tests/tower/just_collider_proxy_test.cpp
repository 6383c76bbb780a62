/*
 * Checks the push a JustColliderProxy gives a ball, first by calling its collision handler
 * directly and then through real physics steps. Both tests build the bumper from a JSON template
 * and the balls by hand. A ball counts as one through the view and body set on its BallProxy.
 */
#include "TowerModelsTest.h"

#include "animation/ScaleAnim.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "tower/BallProxy.h"
#include "tower/BallView.h"
#include "tower/JustColliderProxy.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

namespace {

class JustColliderProxyTest : public TowerModelsTest {
 protected:
  gf::GameObject* Bumper() {
    return gf::TemplateLibrary::Get().Build(nlohmann::json::parse(R"({
      "name": "Bumper", "position": [0, 0, -0.2],
      "components": [{"type": "CylinderCollider", "radius": 0.24, "height": 3.2, "axis": "z"},
                     {"type": "JustColliderProxy", "BaseElasticity": 3}],
      "children": [{"name": "face", "components": [{"type": "ScaleAnim", "AnimTime": 0.2}]}]})"),
                                            nullptr);
  }
  // The linear factor of 0 in z keeps a ball at its starting depth, whatever pushes it.
  gf::GameObject* Ball(glm::vec3 at) {
    gf::GameObject* b = gf::GameObject::Create("ball");
    b->transform().SetPosition(at);
    auto* body = b->AddComponent<gf::Rigidbody>();
    body->SetLinearFactor({1.0f, 1.0f, 0.0f});
    b->AddComponent<gf::SphereCollider>()->SetRadius(0.18f);
    b->AddComponent<BallProxy>()->SetData(&view, body);
    return b;
  }
  BallView view;
};

TEST_F(JustColliderProxyTest, KicksABallAwayFromItsCentreInTheBallsPlane) {
  gf::GameObject* bumper = Bumper();
  auto* proxy = bumper->GetComponent<JustColliderProxy>();
  ASSERT_NE(proxy, nullptr);
  struct Case {
    glm::vec3 offset;
    glm::vec3 kick;
  };
  // The kick is BaseElasticity, 3, times the unit offset in x and y. In the second case,
  // normalising with z included would give only 3 * 0.3 / 0.95, about 0.95, instead of 3.
  const Case cases[] = {
      {{0.0f, 0.42f, 0.0f}, {0.0f, 3.0f, 0.0f}},
      {{-0.3f, 0.0f, -0.9f}, {-3.0f, 0.0f, 0.0f}},  // a ball in front: still a full kick
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},      // dead centre: no direction, no kick
  };
  for (const Case& c : cases) {
    // A new ball per case starts without speed, and no physics step runs, so its velocity is the
    // kick alone.
    gf::GameObject* ball = Ball(bumper->transform().position() + c.offset);
    gf::Collision contact;
    contact.gameObject = ball;
    proxy->OnCollisionEnter(contact);
    const glm::vec3 v = ball->GetComponent<gf::Rigidbody>()->velocity();
    EXPECT_NEAR(glm::length(v - c.kick), 0.0f, 1e-4f) << c.offset.x << ", " << c.offset.y;
  }
}

TEST_F(JustColliderProxyTest, ABallFallingOnItBouncesOffAndThePulsePlays) {
  gf::GameObject* bumper = Bumper();
  gf::GameObject* ball = Ball({0.15f, 1.0f, -1.1f});
  // In x the two are 0.3 apart, less than two radii (0.36); only the difference in depth keeps
  // them from hitting each other.
  gf::GameObject* stone = Ball({-0.15f, 1.0f, 0.0f});
  stone->GetComponent<BallProxy>()->SetData(nullptr, nullptr);  // not a ball
  float bestUp = 0.0f, stoneUp = 0.0f;
  for (int i = 0; i < 60; ++i) {
    gf::time::BeginFrame(0.02f);
    gf::PhysicsWorld::Get().Step();
    gf::Scene::Get().Update(0.02f);
    // The peak is kept because gravity slows the ball again after the bounce.
    bestUp = std::max(bestUp, ball->GetComponent<gf::Rigidbody>()->velocity().y);
    stoneUp = std::max(stoneUp, stone->GetComponent<gf::Rigidbody>()->velocity().y);
  }
  EXPECT_GT(bestUp, 2.0f);
  EXPECT_LT(stoneUp, 1.0f);
  EXPECT_GT(ball->transform().position().x, 0.3f);
  (void)bumper;
}

}  // namespace
