/*
 * Runs identical ball-drop scenes in Bullet's btDiscreteDynamicsWorld and in gf::DynamicsWorld,
 * and requires their states to agree after every step. Each rig describes one setup, from which
 * the test builds a fresh pair of scenes that differ only in the world type. Both are stepped with
 * the same step number, then ball i of one is compared with ball i of the other, so creation order
 * has to match. Final checks on the game's scene show that the balls really moved, and in resting
 * rigs that one slept.
 */
#include "platform/physics/DynamicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Rig {
  const char* what;
  bool damped = false;  // one ball has linear and angular damping
  bool swept = false;   // one ball asks for continuous collision
  bool resting = false;  // balls dropped without spin on a level floor, so that they fall asleep...
  bool pusher = false;   // ...until a kinematic box sweeps through them and wakes them
  // Bullet counts contact manifolds and constraints towards this, not islands. At 1 each island is
  // solved alone, at 2 islands gather until the count reaches 3, and 128 is more than this scene
  // can fill, so all are solved together.
  int batch = 128;       // the solver's smallest batch of islands
};

// Spinning balls dropped on a tilted floor, in Bullet's world or the game's.
template <class World>
class Scene {
 public:
  explicit Scene(const Rig& setup) {
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world_.getSolverInfo().m_minimumSolverBatchSize = setup.batch;
    btRigidBody* floor = Add(&floorShape_, btVector3(0.0f, -1.0f, 0.0f), 0.0f);
    const float tilt = setup.resting ? 0.0f : 0.2f;
    floor->setWorldTransform(btTransform(btQuaternion(btVector3(0, 0, 1), tilt), btVector3(0.0f, -1.0f, 0.0f)));
    // Resting rigs stack the balls in columns: balls 2 and 3 start at x -0.9 and -0.85. The other
    // rigs space all six 0.6 apart, wider than the 0.4 diameter.
    for (int i = 0; i < 6; ++i) {
      // Pairs of balls dropped onto each other make islands of one and of two.
      const float x = -1.5f + 0.6f * static_cast<float>(i / 2) + (i % 2 == 0 || !setup.resting ? 0.0f : 0.05f);
      const float y = 1.0f + 0.3f * static_cast<float>(i);
      btRigidBody* ball = Add(&ball_, btVector3(setup.resting ? x : -1.5f + 0.6f * static_cast<float>(i), y, 0.0f), 1.0f);
      if (!setup.resting) ball->setAngularVelocity(btVector3(0.3f * static_cast<float>(i), 1.0f, -2.0f));
      balls_.push_back(ball);
    }
    if (setup.damped) balls_[1]->setDamping(0.3f, 0.2f);
    if (setup.swept) {
      // At 0.02 seconds a step, the sweep applies once the ball exceeds 0.5 units a second.
      balls_[2]->setCcdMotionThreshold(0.01f);
      balls_[2]->setCcdSweptSphereRadius(0.1f);
    }
    if (setup.pusher) {
      pusher_ = Add(&pusherShape_, btVector3(-4.0f, -0.5f, 0.0f), 0.0f);
      pusher_->setCollisionFlags(pusher_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // A sleeping kinematic body would not wake the balls it touches.
      pusher_->setActivationState(DISABLE_DEACTIVATION);
    }
  }

  ~Scene() {
    // Members are destroyed in reverse order, so bodies_ goes before world_; the world must let go
    // of the bodies first.
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }

  // The pusher starts moving at step 300, once the balls have slept.
  void Step(int step) {
    // Sleep takes 2 seconds of slow motion by Bullet's default, and 300 steps give 6.
    if (pusher_ != nullptr && step >= 300) {
      btTransform pose = pusher_->getWorldTransform();
      // Moved before the step, so Bullet derives a velocity of 0.03 / 0.02 = 1.5 units a second
      // from the change of pose.
      pose.getOrigin() += btVector3(0.03f, 0.0f, 0.0f);
      pusher_->setWorldTransform(pose);
    }
    // Zero substeps makes Bullet advance by exactly the time given, with no interpolation.
    world_.stepSimulation(0.02f, 0, 0.02f);
  }
  const std::vector<btRigidBody*>& balls() const { return balls_; }

 private:
  btRigidBody* Add(btCollisionShape* shape, const btVector3& at, float mass) {
    btVector3 inertia(0, 0, 0);
    // Zero mass makes a body static, and its inertia stays zero.
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    body->setRestitution(0.4f);
    world_.addRigidBody(body.get());
    bodies_.push_back(std::move(body));
    return bodies_.back().get();
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  World world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  btBoxShape floorShape_{btVector3(5.0f, 0.2f, 5.0f)};
  btSphereShape ball_{0.2f};
  btBoxShape pusherShape_{btVector3(0.3f, 0.3f, 1.0f)};
  btRigidBody* pusher_ = nullptr;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> balls_;
};

TEST(DynamicsWorldTest, EveryBallMovesBitForBitAsInBulletsWorld) {
  const Rig rigs[] = {
      {.what = "no damping, no sweep"},
      {.what = "a damped ball", .damped = true},
      {.what = "a swept ball", .swept = true},
      {.what = "islands solved one by one", .batch = 1},
      {.what = "islands solved in batches of a few", .batch = 2},
      {.what = "balls asleep, then woken by a kinematic body", .resting = true, .pusher = true},
      {.what = "the same, islands one by one", .resting = true, .pusher = true, .batch = 1},
  };
  for (const Rig& setup : rigs) {
    SCOPED_TRACE(setup.what);
    Scene<btDiscreteDynamicsWorld> bullet(setup);
    Scene<gf::DynamicsWorld> game(setup);
    bool slept = false;
    for (int step = 0; step < 400; ++step) {
      bullet.Step(step);
      game.Step(step);
      for (size_t i = 0; i < bullet.balls().size(); ++i) {
        const btRigidBody& a = *bullet.balls()[i];
        const btRigidBody& b = *game.balls()[i];
        // Comparing bytes is stricter than the == below: 0.0 and -0.0 would differ.
        ASSERT_EQ(std::memcmp(&a.getWorldTransform(), &b.getWorldTransform(), sizeof(btTransform)), 0)
            << "ball " << i << " parted at step " << step;
        ASSERT_EQ(a.getLinearVelocity(), b.getLinearVelocity()) << "ball " << i << " at step " << step;
        ASSERT_EQ(a.getAngularVelocity(), b.getAngularVelocity()) << "ball " << i << " at step " << step;
        ASSERT_EQ(a.getActivationState(), b.getActivationState()) << "ball " << i << " at step " << step;
        // Latched, because the pusher wakes balls again before the run ends.
        slept = slept || b.getActivationState() == ISLAND_SLEEPING;
      }
    }
    if (setup.resting) {
      EXPECT_TRUE(slept) << "no ball ever slept";
      // In 100 steps the pusher's front face goes from x -3.7 to -0.7, carrying ball 0 on from
      // about -1.5.
      EXPECT_GT(game.balls()[0]->getWorldTransform().getOrigin().x(), -1.0f) << "the pusher moved no ball";
    } else {
      // The balls did land and roll.
      EXPECT_LT(game.balls()[0]->getWorldTransform().getOrigin().y(), -0.3f);
    }
  }
}

}  // namespace
