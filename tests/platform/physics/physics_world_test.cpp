#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/AllocCounter.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

using gf::GameObject;
using gf::PhysicsWorld;

// Bit 1, so the value is 2; a template has to give its layer as that number and its mask as the
// complement.
constexpr uint32_t kBallLayer = 1u << 1;
constexpr float kDt = PhysicsWorld::kFixedStep;
constexpr float kG = 9.81f;
// Rod radius plus ball radius: how high above a rod's axis a ball rests.
constexpr float kRestHeight = 0.2f + 0.18f;

// Counts what the physics tells an object, and can act from inside the callback.
class Recorder : public gf::Component {
 public:
  int enters = 0;
  int stays = 0;
  int triggers = 0;
  gf::Collision last;
  GameObject* first = nullptr;  // the first other party heard of
  // Runs last in OnCollisionEnter, so the action sees the counters and last already updated. It
  // runs on every enter, not only the first.
  std::function<void()> onEnter;

  void OnCollisionEnter(const gf::Collision& c) override {
    ++enters;
    last = c;
    if (!first) first = c.gameObject;
    if (onEnter) onEnter();
  }
  void OnCollisionStay(const gf::Collision& c) override {
    ++stays;
    // Overwrites what the enter stored; a test that needs the impact values has to read them from
    // onEnter.
    last = c;
  }
  void OnTriggerEnter(GameObject& other) override {
    ++triggers;
    if (!first) first = &other;
  }
};

class PhysicsTest : public FreshGameTest {
 protected:

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) PhysicsWorld::Get().Step();
  }

  // A tower rod: along z, long enough for every ball depth.
  static GameObject* Rod(glm::vec3 at, bool recorded = true) {
    GameObject* o = GameObject::Create("Rod");
    o->transform().SetPosition(at);
    auto* c = o->AddComponent<gf::CylinderCollider>();
    c->SetAxis(gf::Axis::Z);
    c->SetRadius(0.2f);
    c->SetHeight(3.0f);
    if (recorded) o->AddComponent<Recorder>();
    return o;
  }

  static GameObject* Ball(glm::vec3 at, float scale = 1.0f, bool recorded = true) {
    GameObject* o = GameObject::Create("Ball");
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(glm::vec3(scale));
    auto* rb = o->AddComponent<gf::Rigidbody>();
    rb->SetLinearFactor({1, 1, 0});
    auto* c = o->AddComponent<gf::SphereCollider>();
    c->SetRadius(0.18f / scale);
    c->SetCollisionLayer(kBallLayer, ~kBallLayer);
    if (recorded) o->AddComponent<Recorder>();
    return o;
  }

  static Recorder& Rec(GameObject* o) { return *o->GetComponent<Recorder>(); }
  static gf::Rigidbody& Body(GameObject* o) { return *o->GetComponent<gf::Rigidbody>(); }
};

// Semi-implicit Euler, as Bullet integrates: after n steps from rest the drop is g·dt²·n(n+1)/2.
TEST_F(PhysicsTest, BallFallsByTheIntegratedDistance) {
  GameObject* ball = Ball({1, 10, -1.1f});
  const int n = 25;
  Steps(n);
  // Velocity is updated before position, so step k moves the ball by k·g·dt². Over 25 steps the
  // factors add up to 25·26/2 = 325.
  EXPECT_NEAR(ball->transform().position().y, 10.0f - kG * kDt * kDt * n * (n + 1) / 2.0f, 1e-4f);
  EXPECT_NEAR(Body(ball).velocity().y, -kG * kDt * n, 1e-4f);
  EXPECT_FLOAT_EQ(ball->transform().position().x, 1.0f);
  EXPECT_FLOAT_EQ(ball->transform().position().z, -1.1f);
}

TEST_F(PhysicsTest, SimulateRunsWholeStepsAndCapsThem) {
  struct Case {
    float frame;
    int steps;
  };
  // Leftover time carries over; a long frame runs at most the cap and drops the rest.
  const Case cases[] = {{0.01f, 0}, {0.01f, 1}, {0.05f, 2}, {0.01f, 1}, {0.02f, 1},
                        {1.0f / 60, 0}, {1.0f / 60, 1}, {1.0f / 3, PhysicsWorld::kMaxStepsPerFrame},
                        {0.0f, 0}, {-1.0f, 0}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PhysicsWorld::Get().Simulate(cases[i].frame), cases[i].steps);
  }
}

// Depths differ: a ball in front of the board meets the same rods as one in its plane.
TEST_F(PhysicsTest, BallOnRodBeginsOnceThenStays) {
  for (float depth : {0.0f, -0.7f, -1.1f}) {
    SCOPED_TRACE(depth);
    // Each depth starts with an empty world; otherwise the earlier rod and ball would still be in
    // it.
    ResetProcessState();
    GameObject* rod = Rod({0, 0, -0.5f});
    GameObject* ball = Ball({0, 1, depth});
    Steps(150);
    EXPECT_EQ(Rec(ball).enters, 1);
    EXPECT_EQ(Rec(rod).enters, 1);
    EXPECT_GT(Rec(ball).stays, 100);
    // Both parties hear of the same contact in the same steps, so their counts have to agree.
    EXPECT_EQ(Rec(ball).stays, Rec(rod).stays);
    EXPECT_NEAR(ball->transform().position().y, kRestHeight, 0.01f);
    EXPECT_EQ(Rec(rod).first, ball);
    EXPECT_EQ(Rec(rod).last.rigidbody, &Body(ball));
    EXPECT_EQ(Rec(ball).last.rigidbody, nullptr);
    // Normals point from the other party toward the receiver.
    EXPECT_GT(Rec(ball).last.normal.y, 0.99f);
    EXPECT_LT(Rec(rod).last.normal.y, -0.99f);
    // The contact lies on top of the rod, one rod radius above its axis.
    EXPECT_NEAR(Rec(ball).last.point.y, 0.2f, 0.02f);
  }
}

// Neither party has a stay listener for a while; one added later still hears every step.
TEST_F(PhysicsTest, AStayListenerAddedLaterHearsTheContact) {
  for (bool ballListensFirst : {false, true}) {
    SCOPED_TRACE(ballListensFirst);
    ResetProcessState();
    GameObject* rod = Rod({0, 0, -0.5f}, false);
    GameObject* ball = Ball({0, 1, 0}, 1.0f, ballListensFirst);
    Steps(100);
    rod->AddComponent<Recorder>();
    Steps(10);
    EXPECT_EQ(Rec(rod).stays, 10);
    if (!ballListensFirst) ball->AddComponent<Recorder>();
    Steps(10);
    EXPECT_EQ(Rec(rod).stays, 20);
    EXPECT_GE(Rec(ball).stays, 10);
  }
}

TEST_F(PhysicsTest, BeginCarriesTheImpactVelocity) {
  GameObject* rod = Rod({0, 0, 0});
  GameObject* ball = Ball({0, 2, 0});
  // Read inside the callback, since the following stays replace last. A fall from 2 to the rest
  // height of 0.38 ends at about 5.6 downward, well past the limit of 3.
  Rec(rod).onEnter = [&] { EXPECT_LT(Rec(rod).last.relativeVelocity.y, -3.0f); };
  Steps(40);
  EXPECT_EQ(Rec(rod).enters, 1);
  EXPECT_GT(Rec(ball).last.relativeVelocity.y, -0.5f);  // at rest by now
}

TEST_F(PhysicsTest, ScaledBallKeepsItsWorldRadius) {
  for (float scale : {1.0f, 1.3f}) {
    SCOPED_TRACE(scale);
    ResetProcessState();
    Rod({0, 0, 0});
    GameObject* ball = Ball({0, 1, 0}, scale);
    Steps(100);
    EXPECT_NEAR(ball->transform().position().y, kRestHeight, 0.01f);
  }
}

TEST_F(PhysicsTest, BallsNeverTouchBalls) {
  Rod({0, 0, 0});
  GameObject* lower = Ball({0, 1, 0});
  // Time for the first ball to land and settle, so that the other two are dropped onto a resting
  // one.
  Steps(60);
  // Dropped through the resting ball, the second lands on the rod in the same spot.
  GameObject* upper = Ball({0, 2, 0});
  GameObject* twin = Ball({0, 2, 0});
  Steps(100);
  EXPECT_NEAR(upper->transform().position().y, kRestHeight, 0.01f);
  EXPECT_NEAR(lower->transform().position().y, kRestHeight, 0.01f);
  EXPECT_NEAR(twin->transform().position().y, kRestHeight, 0.01f);
  for (GameObject* b : {lower, upper, twin}) {
    EXPECT_EQ(Rec(b).enters, 1);
    // A ball heard of first would show up here, even if it had not pushed the receiver aside.
    EXPECT_EQ(Rec(b).first->name(), "Rod");
  }
}

TEST_F(PhysicsTest, TriggerEntersOnceAndDoesNotStopTheBall) {
  GameObject* zone = GameObject::Create("Zone");
  auto* box = zone->AddComponent<gf::BoxCollider>();
  box->SetSize({2, 2, 3});
  box->SetIsTrigger(true);
  zone->AddComponent<Recorder>();
  GameObject* ball = Ball({0, 3, 0});
  Steps(60);
  // The ball stays inside the zone for many steps, but both sides are told just once, and neither
  // gets a collision.
  EXPECT_EQ(Rec(zone).triggers, 1);
  EXPECT_EQ(Rec(ball).triggers, 1);
  EXPECT_EQ(Rec(zone).first, ball);
  EXPECT_EQ(Rec(ball).enters + Rec(zone).enters + Rec(ball).stays, 0);
  EXPECT_LT(ball->transform().position().y, -2.0f);  // fell straight through
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushes) {
  GameObject* paddle = GameObject::Create("Paddle");
  paddle->AddComponent<gf::BoxCollider>()->SetSize({1, 1, 3});
  auto* prb = paddle->AddComponent<gf::Rigidbody>();
  prb->SetIsKinematic(true);
  GameObject* ball = Ball({1.0f, 0, 0});
  Body(ball).SetUseGravity(false);
  for (int i = 1; i <= 30; ++i) {
    // The paddle is moved through its transform, 0.05 a step, up to 1.5 after 30 steps; the step
    // turns that motion into a push.
    paddle->transform().SetPosition({0.05f * i, 0, 0});
    PhysicsWorld::Get().Step();
  }
  EXPECT_FLOAT_EQ(paddle->transform().position().x, 1.5f);  // never moved by the step
  // Paddle position plus half its width of 1 plus the ball's radius of 0.18, less 0.01 for slight
  // overlap.
  EXPECT_GE(ball->transform().position().x, 1.5f + 0.5f + 0.17f);
  EXPECT_GT(Body(ball).velocity().x, 1.0f);
  EXPECT_EQ(Rec(ball).enters, 1);
}

// A kinematic paddle swept through a static rod and a static box: nothing can move, so no
// collision is told of; a trigger in its way still hears of it.
TEST_F(PhysicsTest, KinematicBodyMeetsOnlyTriggersAmongTheStill) {
  GameObject* rod = Rod({1, 0, 0});
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({2, 0, 0});
  wall->AddComponent<gf::BoxCollider>()->SetSize({0.2f, 1, 3});
  wall->AddComponent<Recorder>();
  GameObject* zone = GameObject::Create("Zone");
  zone->transform().SetPosition({3, 0, 0});
  auto* sensor = zone->AddComponent<gf::BoxCollider>();
  sensor->SetSize({0.2f, 1, 3});
  sensor->SetIsTrigger(true);
  zone->AddComponent<Recorder>();
  GameObject* paddle = GameObject::Create("Paddle");
  paddle->AddComponent<gf::BoxCollider>()->SetSize({0.3f, 0.3f, 3});
  paddle->AddComponent<gf::Rigidbody>()->SetIsKinematic(true);
  paddle->AddComponent<Recorder>();
  for (int i = 0; i <= 40; ++i) {
    paddle->transform().SetPosition({0.1f * i, 0, 0});
    PhysicsWorld::Get().Step();
  }
  EXPECT_EQ(Rec(rod).enters + Rec(wall).enters + Rec(paddle).enters, 0);
  EXPECT_EQ(Rec(rod).stays + Rec(wall).stays + Rec(paddle).stays, 0);
  EXPECT_EQ(Rec(zone).triggers, 1);
  EXPECT_EQ(Rec(paddle).triggers, 1);
}

TEST_F(PhysicsTest, MovingADynamicBodysTransformTeleportsIt) {
  GameObject* ball = Ball({0, 0, 0});
  Steps(10);
  // Clears the speed gained in the ten steps, so the drop after the teleport is that of a single
  // step from rest.
  Body(ball).SetVelocity({0, 0, 0});
  ball->transform().SetPosition({3, 2, 0});
  PhysicsWorld::Get().Step();
  EXPECT_NEAR(ball->transform().position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(ball->transform().position().y, 2.0f - kG * kDt * kDt, 1e-5f);
}

// The pose read skips bodies whose transform has not changed since the last step; a parent's move
// changes every transform below it.
TEST_F(PhysicsTest, MovingAParentMovesTheBodiesBelowIt) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* rod = Rod({0, 0, 0});
  rod->transform().SetParent(&holder->transform(), true);
  GameObject* ball = Ball({0, 1, 0});
  Steps(60);
  ASSERT_NEAR(ball->transform().position().y, kRestHeight, 0.01f);
  holder->transform().SetPosition({5, 0, 0});
  Steps(30);
  EXPECT_LT(ball->transform().position().y, kRestHeight - 0.1f);
}

TEST_F(PhysicsTest, ParkedBodyLeavesTheWorldAndResumes) {
  GameObject* rod = Rod({0, 0, 0});
  GameObject* ball = Ball({0, 1, 0});
  Steps(60);
  ASSERT_EQ(Rec(ball).enters, 1);
  ball->SetActive(false);
  // The parked ball has left the world, and the rod is the one body still counted.
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 1u);
  // Parked in the air, moving; nothing happens to it while inactive.
  ball->transform().SetPosition({0, 3, 0});
  Body(ball).SetVelocity({0, 1, 0});
  // The rod's only contact was with this ball, so one number serves for both sides.
  const int staysWhenParked = Rec(ball).stays;
  Steps(50);
  EXPECT_EQ(ball->transform().position(), glm::vec3(0, 3, 0));
  EXPECT_EQ(Rec(ball).stays, staysWhenParked);
  EXPECT_EQ(Rec(rod).stays, staysWhenParked);
  ball->SetActive(true);
  PhysicsWorld::Get().Step();
  // The velocity set while parked was kept: the first step starts from 1 upward and takes off one
  // step of gravity.
  EXPECT_NEAR(Body(ball).velocity().y, 1.0f - kG * kDt, 1e-5f);
  EXPECT_NEAR(ball->transform().position().y, 3.0f + (1.0f - kG * kDt) * kDt, 1e-5f);
  Steps(150);
  // Back on the rod: a new life, so a new begin.
  EXPECT_EQ(Rec(ball).enters, 2);
  EXPECT_EQ(Rec(rod).enters, 2);
  EXPECT_GT(Rec(ball).stays, staysWhenParked);
}

// A pooled ball is switched on where it last was and only then placed: it must meet only what is
// where it was placed, whatever else changes in the world in between.
TEST_F(PhysicsTest, BodySwitchedOnAndPlacedInOneFrameStartsWherePlaced) {
  GameObject* oldRod = Rod({0, 0, 0});
  GameObject* newRod = Rod({5, 0, 0});
  GameObject* ball = Ball({0, 1, 0});
  GameObject* other = Ball({-5, 1, 0});
  Steps(60);
  ASSERT_EQ(Rec(oldRod).enters, 1);
  ball->SetActive(false);
  PhysicsWorld::Get().Step();
  ball->SetActive(true);
  other->SetActive(false);  // a removal while the ball waits to enter
  ball->transform().SetPosition({5, 1, 0});
  // A change of kind before the ball has entered: it enters once.
  ball->GetComponent<gf::SphereCollider>()->SetCollisionLayer(kBallLayer | (1u << 2), ~kBallLayer);
  Steps(100);
  EXPECT_EQ(Rec(oldRod).enters, 1);
  EXPECT_EQ(Rec(newRod).enters, 1);
  EXPECT_NEAR(ball->transform().position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(ball->transform().position().y, kRestHeight, 0.01f);
  ball->SetActive(false);
  ball->transform().SetPosition({0, 1, 0});
  Steps(10);
  EXPECT_EQ(ball->transform().position(), glm::vec3(0, 1, 0));
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 2u);
}

TEST_F(PhysicsTest, VelocityChangeIgnoresMassAndImpulseDoesNot) {
  GameObject* ball = Ball({0, 0, 0});
  gf::Rigidbody& rb = Body(ball);
  rb.SetUseGravity(false);
  rb.SetMass(2.0f);
  rb.AddForce({3, 0, 0}, gf::ForceMode::VelocityChange);
  EXPECT_FLOAT_EQ(rb.velocity().x, 3.0f);
  // The default mode is an impulse, which is divided by the mass: 2 / 2 adds 1 to the 3 already
  // there.
  rb.AddForce({2, 0, 0});
  EXPECT_FLOAT_EQ(rb.velocity().x, 4.0f);
  rb.AddForce({0, 0, 5}, gf::ForceMode::VelocityChange);  // depth is locked
  EXPECT_FLOAT_EQ(rb.velocity().z, 0.0f);
  rb.SetAngularVelocity({0, 0, 2});
  Steps(10);
  // No gravity and no contact, so the ball covers ten steps at a steady 4.
  EXPECT_NEAR(ball->transform().position().x, 4.0f * 10 * kDt, 1e-4f);
  EXPECT_FLOAT_EQ(ball->transform().position().z, 0.0f);
  EXPECT_NEAR(rb.angularVelocity().z, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresPushes) {
  GameObject* ball = Ball({0, 0, 0});
  gf::Rigidbody& rb = Body(ball);
  rb.SetIsKinematic(true);
  rb.AddForce({3, 0, 0}, gf::ForceMode::VelocityChange);
  Steps(10);
  EXPECT_EQ(ball->transform().position(), glm::vec3(0, 0, 0));
  rb.SetIsKinematic(false);
  // Made dynamic again, the body takes part at once, and one step of gravity is enough to lower
  // it.
  Steps(1);
  EXPECT_LT(ball->transform().position().y, 0.0f);
}

// Whoever is destroyed or parked inside a callback hears nothing more about that contact.
TEST_F(PhysicsTest, PartiesMayDieInsideTheirCallbacks) {
  enum class Act { RodDestroysBall, BallDestroysItself, BallParksRod, RodDestroysItself };
  struct Case {
    Act act;
    int ballEnters, rodEnters;
  };
  // The rod, older, is told first; it touches the second ball in the same step.
  const Case cases[] = {
      {Act::RodDestroysBall, 0, 2},
      {Act::BallDestroysItself, 1, 2},
      {Act::BallParksRod, 1, 1},
      {Act::RodDestroysItself, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.act));
    ResetProcessState();
    GameObject* rod = Rod({0, 0, 0});
    GameObject* ball = Ball({0, 1, 0});
    GameObject* other = Ball({0.1f, 1, 0});  // same contact step, later in the list
    switch (c.act) {
      case Act::RodDestroysBall: Rec(rod).onEnter = [ball] { GameObject::Destroy(ball); }; break;
      case Act::BallDestroysItself: Rec(ball).onEnter = [ball] { GameObject::Destroy(ball); }; break;
      case Act::BallParksRod: Rec(ball).onEnter = [rod] { rod->SetActive(false); }; break;
      case Act::RodDestroysItself: Rec(rod).onEnter = [rod] { GameObject::Destroy(rod); }; break;
    }
    // Taken before the steps because an object may be destroyed during them; a destroyed object's
    // counters stay readable until FreeDestroyed.
    Recorder& ballRec = Rec(ball);
    Recorder& rodRec = Rec(rod);
    Steps(40);
    EXPECT_EQ(ballRec.enters, c.ballEnters);
    EXPECT_EQ(rodRec.enters, c.rodEnters);
    // The other ball's contact is delivered unless the rod is gone.
    const bool rodGone = c.act == Act::BallParksRod || c.act == Act::RodDestroysItself;
    EXPECT_EQ(Rec(other).enters, rodGone ? 0 : 1);
    if (rodGone) {
      EXPECT_EQ(rodRec.stays, 0);
    }
    Steps(10);
    // Steps run on both sides of this call, first with the destroyed objects still held and then
    // with them freed.
    gf::Scene::Get().FreeDestroyed();
    Steps(10);
  }
}

TEST_F(PhysicsTest, StaticColliderFollowsItsTransform) {
  GameObject* rod = Rod({5, 0, 0});
  GameObject* ball = Ball({0, 1, 0});
  // One step with the rod far off at x = 5, so the world has already placed it there before it
  // moves under the ball.
  PhysicsWorld::Get().Step();
  rod->transform().SetPosition({0, 0, 0});
  Steps(80);
  EXPECT_EQ(Rec(ball).enters, 1);
  EXPECT_NEAR(ball->transform().position().y, kRestHeight, 0.01f);
}

TEST_F(PhysicsTest, TemplatesCarryPhysicsComponents) {
  gf::RegisterPhysicsComponents();
  // The mask 4294967293 is 2^32 - 1 - 2, all bits but the ball layer's. The cylinder's radius and
  // axis are wrong on purpose: each is reported, and the component is still built with radius 0.5
  // and axis Y.
  const auto desc = nlohmann::json::parse(R"({"name": "ball", "position": [0, 1, 0], "components": [
      {"type": "Rigidbody", "mass": 2, "linearFactor": [1, 1, 0]},
      {"type": "SphereCollider", "radius": 0.18, "layer": 2, "mask": 4294967293, "friction": 0.3},
      {"type": "CylinderCollider", "radius": "wide", "axis": "w"}]})");
  gf::log::ScopedCapture log;
  GameObject* o = gf::TemplateLibrary::Get().Build(desc, nullptr);
  auto& rb = Body(o);
  EXPECT_FLOAT_EQ(rb.mass(), 2.0f);
  EXPECT_EQ(rb.linearFactor(), glm::vec3(1, 1, 0));
  auto* sphere = o->GetComponent<gf::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_FLOAT_EQ(sphere->radius(), 0.18f);
  EXPECT_EQ(sphere->layer(), kBallLayer);
  EXPECT_EQ(sphere->mask(), ~kBallLayer);
  EXPECT_FLOAT_EQ(sphere->friction(), 0.3f);
  EXPECT_EQ(sphere->attachedRigidbody(), &rb);
  auto* cylinder = o->GetComponent<gf::CylinderCollider>();
  ASSERT_NE(cylinder, nullptr);
  EXPECT_EQ(cylinder->axis(), gf::Axis::Y);
  EXPECT_FLOAT_EQ(cylinder->radius(), 0.5f);
  EXPECT_TRUE(log.Contains("\"radius\" has the wrong type"));
  EXPECT_TRUE(log.Contains("cylinder axis \"w\""));
}

TEST_F(PhysicsTest, WarmStepOverAPegFieldAllocatesNothing) {
  for (int row = 0; row < 12; ++row) {
    // Columns are 0.8 apart and centred on x = 0; odd rows shift by half of that, 0.4, so a ball
    // falling between two rods meets one in the next row.
    for (int col = 0; col < 9; ++col) Rod({(col - 4) * 0.8f + (row % 2) * 0.4f, -1.0f * row, -0.5f});
  }
  // A fixed seed gives the same sequence of random numbers on every run.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-3.5f, 3.5f);
  const float depths[] = {0.0f, -0.7f, -1.1f};
  std::vector<GameObject*> balls;
  for (int i = 0; i < 200; ++i) balls.push_back(Ball({x(rng), x(rng) - 5.0f, depths[i % 3]}));
  // Balls that fall out start again at the top, as the game recycles them.
  auto frame = [&] {
    for (size_t i = 0; i < balls.size(); ++i) {
      // The lowest row is at y = -11, so a ball below -13 has left the field.
      if (balls[i]->transform().position().y > -13.0f) continue;
      balls[i]->transform().SetPosition({x(rng), 2.0f, depths[i % 3]});
      Body(balls[i]).SetVelocity({0, 0, 0});
    }
    PhysicsWorld::Get().Simulate(kDt);
  };
  // Warming up lets buffers and pools grow to the size this scene needs, so the frames counted
  // later have no reason to allocate.
  for (int i = 0; i < 600; ++i) frame();
  int contacts = 0;
  for (GameObject* b : balls) contacts += Rec(b).enters;
  // Guards against an empty success: the allocation count means little unless balls really hit the
  // rods.
  EXPECT_GT(contacts, 1000);
  AllocCounter counter;
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(counter.Count(), 0);
}

}  // namespace
