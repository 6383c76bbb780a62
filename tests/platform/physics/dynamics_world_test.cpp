#include "platform/physics/DynamicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Spinning balls dropped on a tilted floor, in Bullet's world or the game's.
template <class World>
class Scene {
 public:
  // damped: one ball has linear and angular damping; swept: one ball asks for continuous collision.
  Scene(bool damped, bool swept) {
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    btRigidBody* floor = Add(&floorShape_, btVector3(0.0f, -1.0f, 0.0f), 0.0f);
    floor->setWorldTransform(btTransform(btQuaternion(btVector3(0, 0, 1), 0.2f), btVector3(0.0f, -1.0f, 0.0f)));
    for (int i = 0; i < 6; ++i) {
      btRigidBody* ball = Add(&ball_, btVector3(-1.5f + 0.6f * static_cast<float>(i), 1.0f + 0.3f * static_cast<float>(i), 0.0f), 1.0f);
      ball->setAngularVelocity(btVector3(0.3f * static_cast<float>(i), 1.0f, -2.0f));
      balls_.push_back(ball);
    }
    if (damped) balls_[1]->setDamping(0.3f, 0.2f);
    if (swept) {
      balls_[2]->setCcdMotionThreshold(0.01f);
      balls_[2]->setCcdSweptSphereRadius(0.1f);
    }
  }

  ~Scene() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }

  void Step() { world_.stepSimulation(0.02f, 0, 0.02f); }
  const std::vector<btRigidBody*>& balls() const { return balls_; }

 private:
  btRigidBody* Add(btCollisionShape* shape, const btVector3& at, float mass) {
    btVector3 inertia(0, 0, 0);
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
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> balls_;
};

TEST(DynamicsWorldTest, EveryBallMovesBitForBitAsInBulletsWorld) {
  struct Case {
    const char* what;
    bool damped;
    bool swept;
  };
  const Case cases[] = {{"no damping, no sweep", false, false}, {"a damped ball", true, false}, {"a swept ball", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene<btDiscreteDynamicsWorld> bullet(c.damped, c.swept);
    Scene<gf::DynamicsWorld> game(c.damped, c.swept);
    for (int step = 0; step < 150; ++step) {
      bullet.Step();
      game.Step();
      for (size_t i = 0; i < bullet.balls().size(); ++i) {
        const btRigidBody& a = *bullet.balls()[i];
        const btRigidBody& b = *game.balls()[i];
        ASSERT_EQ(std::memcmp(&a.getWorldTransform(), &b.getWorldTransform(), sizeof(btTransform)), 0)
            << "ball " << i << " parted at step " << step;
        ASSERT_EQ(a.getLinearVelocity(), b.getLinearVelocity()) << "ball " << i << " at step " << step;
        ASSERT_EQ(a.getAngularVelocity(), b.getAngularVelocity()) << "ball " << i << " at step " << step;
      }
    }
    // The balls did land and roll.
    EXPECT_LT(game.balls()[0]->getWorldTransform().getOrigin().y(), -0.3f);
  }
}

}  // namespace
