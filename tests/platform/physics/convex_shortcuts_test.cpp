#include "platform/physics/ConvexShortcuts.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A rod as the game makes one: unit half extents scaled to size, Bullet's default margin (0.04).
std::unique_ptr<btCylinderShape> Rod(int axis, float radius, float halfLength) {
  std::unique_ptr<btCylinderShape> rod;
  btVector3 scale(radius, radius, radius);
  scale[axis] = halfLength;
  const btVector3 unit(1.0f, 1.0f, 1.0f);
  if (axis == 0) rod = std::make_unique<btCylinderShapeX>(unit);
  if (axis == 1) rod = std::make_unique<btCylinderShape>(unit);
  if (axis == 2) rod = std::make_unique<btCylinderShapeZ>(unit);
  rod->setLocalScaling(scale);
  return rod;
}

TEST(ConvexShortcutsTest, MeasuresTheMarginRoundedCylinder) {
  // A rod of radius 0.16 and half length 1.6; its core is 0.12 by 1.56 and its rims round off
  // with the 0.04 margin. The ball's radius is 0.18.
  const btTransform pose(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI), btVector3(1.0f, 2.0f, 3.0f));
  struct Case {
    const char* what;
    int axis;
    btTransform pose;
    btVector3 localCentre;  // in the rod's frame
    btScalar distance;
    btVector3 localNormal;
  };
  const btTransform still = btTransform::getIdentity();
  const float rim = 0.1f / SIMDSQRT12;  // (0.1, 0.1) from the core's rim: 0.1·√2 away
  const Case cases[] = {
      {"beside the side", 2, still, {0.4f, 0.0f, -1.4f}, 0.4f - 0.16f - 0.18f, {1, 0, 0}},
      {"overlapping the side", 2, still, {0.0f, -0.3f, 0.5f}, 0.3f - 0.16f - 0.18f, {0, -1, 0}},
      {"beyond the end", 2, still, {0.0f, 0.0f, 2.0f}, 2.0f - 1.6f - 0.18f, {0, 0, 1}},
      {"off the rim", 2, still, {0.22f, 0.0f, 1.66f}, 0.1f * SIMDSQRT12 * 2.0f - 0.04f - 0.18f, {rim, 0, rim}},
      {"centre inside the core", 2, still, {0.05f, 0.0f, 0.0f}, -0.07f - 0.04f - 0.18f, {1, 0, 0}},
      {"an x rod, turned and moved", 0, pose, {0.5f, 0.0f, -0.45f}, 0.45f - 0.16f - 0.18f, {0, 0, -1}},
      {"a y rod, turned and moved", 1, pose, {-0.3f, 1.0f, 0.4f}, 0.5f - 0.16f - 0.18f, {-0.6f, 0, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rod = Rod(c.axis, 0.16f, 1.6f);
    const gf::SphereCylinderContact got =
        gf::MeasureSphereCylinder(c.pose(c.localCentre), 0.18f, *rod, c.pose);
    const btVector3 normal = c.pose.getBasis() * c.localNormal.normalized();
    EXPECT_NEAR(got.distance, c.distance, 1e-5f);
    EXPECT_NEAR((got.normalOnCylinder - normal).length(), 0.0f, 1e-5f);
    // The sphere's surface point lies the distance further along the normal.
    const btVector3 onSphere = c.pose(c.localCentre) - normal * 0.18f;
    EXPECT_NEAR((got.pointOnCylinder + normal * got.distance - onSphere).length(), 0.0f, 1e-5f);
  }
}

// Balls dropped through a lattice of rods between walls, onto a ledge and across a swinging
// kinematic paddle, in a world as the game builds it, with and without the shortcuts.
class Scene {
 public:
  explicit Scene(bool shortcuts) {
    if (shortcuts) gf::UseConvexShortcuts(dispatcher_);
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 6; ++column) {
        const float x = -3.5f + 1.4f * static_cast<float>(column) + (row % 2 == 0 ? 0.1f : 0.8f);
        Add(rod_.get(), btVector3(x, -1.0f * static_cast<float>(row), 0.0f), 0.0f);
      }
    }
    // Walls either side, and a ledge the balls land on.
    for (float x : {-4.4f, 4.4f}) Add(&wallShape_, btVector3(x, -4.0f, 0.0f), 0.0f);
    Add(&ledgeShape_, btVector3(-2.1f, -8.5f, 0.0f), 0.0f);
    // Centred on a rod of row 4, so that it sweeps through it.
    paddle_ = Add(&paddleShape_, btVector3(0.8f, -4.0f, 0.0f), 0.0f, btCollisionObject::CF_KINEMATIC_OBJECT);
    paddle_->setActivationState(DISABLE_DEACTIVATION);
    for (int i = 0; i < 24; ++i) {
      const float x = -3.6f + 0.31f * static_cast<float>(i);
      btRigidBody* ball = Add(&ball_, btVector3(x, 1.0f + 0.2f * static_cast<float>(i % 5), i % 2 == 0 ? -1.4f : 0.0f), 1.0f);
      ball->setLinearFactor(btVector3(1.0f, 1.0f, 0.0f));
      ball->setRestitution(0.1f);
      balls_.push_back(ball);
    }
  }

  ~Scene() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }

  void Step(int step) {
    // The paddle swings through the rods beside it, as a tower arm does.
    btTransform t = paddle_->getWorldTransform();
    t.setRotation(btQuaternion(btVector3(0, 0, 1), 0.6f * btSin(0.05f * static_cast<float>(step))));
    paddle_->setWorldTransform(t);
    world_.stepSimulation(0.02f, 0, 0.02f);
  }

  const std::vector<btRigidBody*>& balls() const { return balls_; }

  // Pairs with contact points now: (those with a ball, those of the paddle and a rod).
  std::pair<int, int> Touching() const {
    int balls = 0;
    int paddleOnRod = 0;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
      if (m->getNumContacts() == 0) continue;
      if (!m->getBody0()->isStaticOrKinematicObject() || !m->getBody1()->isStaticOrKinematicObject()) {
        ++balls;
      } else if (m->getBody0() == paddle_ || m->getBody1() == paddle_) {
        ++paddleOnRod;
      }
    }
    return {balls, paddleOnRod};
  }

 private:
  btRigidBody* Add(btCollisionShape* shape, const btVector3& at, float mass, int flags = 0) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    body->setFriction(0.0f);
    body->setCollisionFlags(body->getCollisionFlags() | flags);
    world_.addRigidBody(body.get(), mass > 0.0f ? 2 : 1, mass > 0.0f ? ~2 : -1);
    bodies_.push_back(std::move(body));
    return bodies_.back().get();
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  bt32BitAxisSweep3 broadphase_{btVector3(-50, -50, -50), btVector3(50, 50, 50)};
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::unique_ptr<btCylinderShape> rod_ = Rod(2, 0.16f, 1.6f);
  btBoxShape paddleShape_{btVector3(0.9f, 0.08f, 1.6f)};
  btBoxShape wallShape_{btVector3(0.3f, 5.0f, 1.6f)};
  btBoxShape ledgeShape_{btVector3(2.0f, 0.1f, 1.6f)};
  btSphereShape ball_{0.18f};
  btRigidBody* paddle_ = nullptr;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> balls_;
};

TEST(ConvexShortcutsTest, EveryBallMovesBitForBitAsWithBulletAlone) {
  Scene bullet(false);
  Scene shortcut(true);
  int ballContactSteps = 0;
  int paddleOnRodSteps = 0;
  for (int step = 0; step < 400; ++step) {
    bullet.Step(step);
    shortcut.Step(step);
    for (size_t i = 0; i < bullet.balls().size(); ++i) {
      const btTransform& a = bullet.balls()[i]->getWorldTransform();
      const btTransform& b = shortcut.balls()[i]->getWorldTransform();
      ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "ball " << i << " parted at step " << step;
    }
    const auto [balls, paddle] = bullet.Touching();
    ASSERT_EQ(shortcut.Touching().first, balls) << "step " << step;
    ballContactSteps += balls > 0;
    paddleOnRodSteps += paddle > 0;
  }
  // The scene did exercise the shortcuts: balls on rods and boxes, and the paddle through a rod.
  EXPECT_GT(ballContactSteps, 100);
  EXPECT_GT(paddleOnRodSteps, 100);
}

}  // namespace
