// One 0.02 s physics step in plain Bullet, with the broadphase set up as the game's world and N
// balls kept in flight at three depths, respawned at the top when they fall out.
// BM_RawBullet steps a copy of the shapes of the game's real tower (world type, layers), the
// yardstick of BM_TowerFrame. BM_PegFieldBullet steps a plain field of 41 rows of rods along z
// (0.8 apart, alternate rows staggered, 369 rods); BM_PhysicsWorldStep is that field through
// PhysicsWorld with components, transform sync and contact events to an empty handler.
#include "RealTower.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kRows = 41;
constexpr int kPerRow = 9;
constexpr float kSpacing = 0.8f;
constexpr float kTopY = 1.0f;
// 1 - 41 - 1 = -41, two units below the last row, which lies at 1 - 40 = -39.
constexpr float kOutY = kTopY - kRows - 1.0f;
constexpr float kBallRadius = 0.18f;
// Balls are in group 2 and collide with every group but their own, so they pass through one
// another.
constexpr int kBallGroup = 2;
constexpr float kStep = gf::PhysicsWorld::kFixedStep;
constexpr int kWarmSteps = 200;
const float kDepths[] = {0.0f, -0.7f, -1.1f};

glm::vec3 PegPosition(int row, int col) {
  // Even rows run from x = -3.2 to 3.2, odd rows 0.4 further right. With a half length of 1.5
  // around z = -0.5 the rods reach from -2 to 1, which covers all three ball depths.
  return {(col - (kPerRow - 1) / 2.0f) * kSpacing + (row % 2) * kSpacing / 2, kTopY - row, -0.5f};
}

// Spawn points: anywhere in the tower at the start, just above it afterwards.
class Spawner {
 public:
  glm::vec3 Start(int i) { return {x_(rng_), y_(rng_), kDepths[i % 3]}; }
  glm::vec3 Top(int i) { return {x_(rng_), kTopY + 1.0f, kDepths[i % 3]}; }

 private:
  // The fixed seed gives each new Spawner the same sequence, so runs with the same ball count
  // start alike.
  std::mt19937 rng_{11};
  std::uniform_real_distribution<float> x_{-3.4f, 3.4f};
  std::uniform_real_distribution<float> y_{kOutY + 1.0f, kTopY + 1.0f};
};

// Plain Bullet set up as the game's world: the same pools and sweep-and-prune bounds, but Bullet's
// own world, broadphase and collision algorithms as its library ships them. The yardstick stays
// what Bullet alone costs on the scene; the game's shortcuts around Bullet (ConvexShortcuts,
// Broadphase, DynamicsWorld) are part of what BM_TowerFrame measures against it.
struct RawWorld {
  // Members are built in the order declared and each one below uses those above, so this order
  // must stay; the world comes last and is destroyed first.
  btDefaultCollisionConstructionInfo info = [] {
    btDefaultCollisionConstructionInfo i;
    i.m_defaultMaxPersistentManifoldPoolSize = 16384;
    i.m_defaultMaxCollisionAlgorithmPoolSize = 16384;
    return i;
  }();
  btDefaultCollisionConfiguration configuration{info};
  btCollisionDispatcher dispatcher{&configuration};
  // The bounds are the world's corners, 32768 is the most bodies it can hold, and the final true
  // turns off the extra tree for ray casts.
  bt32BitAxisSweep3 broadphase{btVector3(-200, -3000, -100), btVector3(200, 300, 100), 32768, nullptr, true};
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  RawWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Resting and static bodies keep their old bounding boxes, so a step does not pay for the rods
    // that never move.
    world.setForceUpdateAllAabbs(false);
  }
};

// N balls in world, kept in flight: each one below outY starts again at top(i).
template <class Top>
void StepBalls(benchmark::State& state, btDiscreteDynamicsWorld& world, float outY,
               const std::vector<glm::vec3>& starts, Top&& top) {
  // One shape serves all balls, so it is declared before them and outlives them.
  btSphereShape sphere(kBallRadius);
  btVector3 inertia;
  sphere.calculateLocalInertia(1.0f, inertia);
  std::vector<std::unique_ptr<btRigidBody>> balls;
  for (const glm::vec3& p : starts) {
    auto& ball = balls.emplace_back(std::make_unique<btRigidBody>(1.0f, nullptr, &sphere, inertia));
    ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    // No movement along z: a ball stays at the depth it was spawned at.
    ball->setLinearFactor(btVector3(1, 1, 0));
    ball->setFriction(0.3f);
    ball->setRestitution(0.3f);
    world.addRigidBody(ball.get(), kBallGroup, ~kBallGroup);
  }
  auto step = [&] {
    for (size_t i = 0; i < balls.size(); ++i) {
      btRigidBody& b = *balls[i];
      if (b.getWorldTransform().getOrigin().y() > outY) continue;
      const glm::vec3 p = top(static_cast<int>(i));
      b.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      // setWorldTransform leaves this second transform at the place the ball fell out, so it has
      // to be moved as well.
      b.setInterpolationWorldTransform(b.getWorldTransform());
      b.setLinearVelocity(btVector3(0, 0, 0));
      b.setAngularVelocity(btVector3(0, 0, 0));
      // A ball that had gone to sleep would otherwise hang at the top.
      b.activate(true);
    }
    // Zero substeps makes Bullet take exactly one step of the given length, with no time carried
    // over to the next call.
    world.stepSimulation(kStep, 0, kStep);
  };
  // 200 untimed steps, 4 s of falling, so that timing starts with balls already among the shapes.
  for (int i = 0; i < kWarmSteps; ++i) step();
  for (auto _ : state) step();
  for (auto& b : balls) world.removeRigidBody(b.get());
}

// Arguments: world type, layers, live balls; the balls start as BM_TowerFrame drops them.
void BM_RawBullet(benchmark::State& state) {
  const real_tower::Span span =
      real_tower::Build(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  {
    // This block ends before TearDown. Within it the copy is destroyed before raw, whose world its
    // destructor still needs.
    RawWorld raw;
    real_tower::BulletCopy tower(raw.world);
    // x runs from -4 (i = 0) through 0 (i = 44) to 4 (i = 88) and starts over at 89. As 89, 7 and
    // 3 share no factor, a spot repeats only after 1869 balls. Ball i returns to the same spot
    // each time it falls out.
    auto top = [&](int i) {
      return glm::vec3(-4.0f + 8.0f * static_cast<float>(i % 89) / 88.0f,
                       span.topY + 0.25f * static_cast<float>(i % 7), kDepths[i % 3]);
    };
    std::vector<glm::vec3> starts;
    for (int i = 0; i < state.range(2); ++i) starts.push_back(top(i));
    StepBalls(state, raw.world, span.outY, starts, top);
  }
  real_tower::TearDown();
}
// Three types, three depths of tower and three ball counts: 27 runs, each building its own tower.
BENCHMARK(BM_RawBullet)
    ->ArgsProduct({{0, 1, 2}, {3, 20, 41}, {250, 1000, 2000}})
    ->ArgNames({"type", "layers", "balls"})
    ->Unit(benchmark::kMillisecond);

void BM_PegFieldBullet(benchmark::State& state) {
  RawWorld raw;
  btDiscreteDynamicsWorld& world = raw.world;

  // Half extents: the same rod as radius 0.2 and height 3 in BM_PhysicsWorldStep. The two must
  // change together to stay comparable.
  btCylinderShapeZ rod(btVector3(0.2f, 0.2f, 1.5f));
  std::vector<std::unique_ptr<btRigidBody>> pegs;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kPerRow; ++col) {
      auto& peg = pegs.emplace_back(std::make_unique<btRigidBody>(0.0f, nullptr, &rod));
      const glm::vec3 p = PegPosition(row, col);
      peg->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      world.addRigidBody(peg.get(), 1, -1);
    }
  }
  Spawner spawn;
  std::vector<glm::vec3> starts;
  for (int i = 0; i < state.range(0); ++i) starts.push_back(spawn.Start(i));
  // The same spawner goes on drawing after the start points, so a respawned ball gets a new x each
  // time.
  StepBalls(state, world, kOutY, starts, [&](int i) { return spawn.Top(i); });
  for (auto& p : pegs) world.removeRigidBody(p.get());
}
BENCHMARK(BM_PegFieldBullet)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Gives contact events a receiver with next to no work of its own, so the step's time shows the
// cost of delivering them. The count of begins feeds the beginsPerStep counter.
class EmptyHandler : public gf::Component {
 public:
  int begins = 0;
  void OnCollisionEnter(const gf::Collision&) override { ++begins; }
  void OnCollisionStay(const gf::Collision&) override {}
};

void BM_PhysicsWorldStep(benchmark::State& state) {
  // Scene and physics world are shared by the whole process, so whatever an earlier benchmark left
  // is cleared first.
  gf::Scene::Get().Reset();
  gf::PhysicsWorld& physics = gf::PhysicsWorld::Get();
  physics.Reset();
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kPerRow; ++col) {
      gf::GameObject* peg = gf::GameObject::Create("Cylinder");
      peg->transform().SetPosition(PegPosition(row, col));
      auto* c = peg->AddComponent<gf::CylinderCollider>();
      c->SetAxis(gf::Axis::Z);
      c->SetRadius(0.2f);
      c->SetHeight(3.0f);
      peg->AddComponent<EmptyHandler>();
    }
  }
  Spawner spawn;
  std::vector<gf::GameObject*> balls;
  std::vector<EmptyHandler*> handlers;
  for (int i = 0; i < state.range(0); ++i) {
    gf::GameObject* ball = gf::GameObject::Create("Ball");
    ball->transform().SetPosition(spawn.Start(i));
    ball->AddComponent<gf::Rigidbody>()->SetLinearFactor({1, 1, 0});
    auto* c = ball->AddComponent<gf::SphereCollider>();
    c->SetRadius(kBallRadius);
    c->SetCollisionLayer(kBallGroup, ~uint32_t{kBallGroup});
    handlers.push_back(ball->AddComponent<EmptyHandler>());
    balls.push_back(ball);
  }
  // The respawn rule of StepBalls, done through components: back to the top, at rest, once at or
  // below kOutY.
  auto step = [&] {
    for (size_t i = 0; i < balls.size(); ++i) {
      gf::Transform& t = balls[i]->transform();
      if (t.position().y > kOutY) continue;
      t.SetPosition(spawn.Top(static_cast<int>(i)));
      auto* rb = balls[i]->GetComponent<gf::Rigidbody>();
      rb->SetVelocity({0, 0, 0});
      rb->SetAngularVelocity({0, 0, 0});
    }
    physics.Step();
  };
  for (int i = 0; i < kWarmSteps; ++i) step();
  // Begins from the warm-up are subtracted. Pegs have handlers too, but the sum runs over the
  // balls' alone, so a ball touching a peg counts once. kAvgIterations divides by the timed steps:
  // 3000 begins in 1500 steps show as 2.
  int before = 0;
  for (EmptyHandler* h : handlers) before += h->begins;
  for (auto _ : state) step();
  int after = 0;
  for (EmptyHandler* h : handlers) after += h->begins;
  state.counters["beginsPerStep"] = benchmark::Counter(after - before, benchmark::Counter::kAvgIterations);
  gf::Scene::Get().Reset();
  physics.Reset();
}
BENCHMARK(BM_PhysicsWorldStep)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
