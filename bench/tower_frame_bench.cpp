// The game's per-frame work in its real tower with N live balls: one 0.02 s frame is a fixed
// physics step with its contact callbacks (push, payment, income text), the ball updates with
// fall-out and the behaviours (income texts rising and recycling, arms turning). Each world type
// at 3, 20 and 41 layers with its funnel, walls, deflectors and arms; balls that fall out are
// dropped again above the tower at three depths. BM_RawBullet (in this program) steps plain
// Bullet on a copy of the same shapes. BM_TowerFrameProps adds one prop of every type near the
// top of the 41-layer tower of world type 0, acting on the balls that touch them.
#include "RealTower.h"

#include "frame/ObjectPool.h"
#include "gears/GearMgr.h"
#include "gears/GearModels.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenRunner.h"
#include "props/PropMgr.h"
#include "props/PropModels.h"
#include "props/PropViewMgr.h"
#include "tower/BallViewMgr.h"
#include "tower/CylinderViewMgr.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kStep = gf::PhysicsWorld::kFixedStep;
constexpr int kWarmFrames = 200;
const float kDepths[] = {0.0f, -0.7f, -1.1f};

void TowerFrame(benchmark::State& state, int worldType, int layers, int live, bool withProps) {
  const real_tower::Span span = real_tower::Build(worldType, layers);
  PropViewMgr& props = PropViewMgr::Instance();
  if (withProps) {
    // The new-gear prop gives its gears to a board.
    RegisterGearModels();
    GearWorldInfoMgr::Instance().Init();
    GearMgr::Instance().SetUp();
    RegisterPropModels();
    props.SetUp();
    for (int type = 0; type < 8; ++type) PropMgr::Instance().UseProp(static_cast<PropType>(type), 11 + 3 * type);
  }
  BallViewMgr& balls = BallViewMgr::Instance();
  int dropped = 0;
  auto frame = [&] {
    gf::time::BeginFrame(kStep);
    while (balls.BallNum() < live) {
      // Across the board's width, a little apart in height so the first fill spreads out.
      const float x = -4.0f + 8.0f * static_cast<float>(dropped % 89) / 88.0f;
      const float y = span.topY + 0.25f * static_cast<float>(dropped % 7);
      balls.AddBall({x, y, kDepths[dropped % 3]}, 3);
      ++dropped;
    }
    gf::PhysicsWorld::Get().Simulate(kStep);
    balls.Update();
    if (withProps) props.Update();
    gf::Scene::Get().Update(kStep);
    gf::TweenRunner::Get().Step(kStep);
  };
  for (int i = 0; i < kWarmFrames; ++i) frame();
  auto contactCount = [] {
    int64_t sum = 0;
    for (const auto& view : CylinderViewMgr::Instance().CylinderViews()) sum += view->Contacts();
    return sum;
  };
  const int64_t contacts = contactCount();
  for (auto _ : state) frame();
  state.counters["contacts/frame"] = benchmark::Counter(
      static_cast<double>(contactCount() - contacts),
      benchmark::Counter::kAvgIterations);
  state.counters["balls"] = balls.BallNum();
  props.SetOff();
  if (withProps) GearMgr::Instance().SetOff();
  real_tower::TearDown();
}

// Arguments: world type, layers, live balls.
void BM_TowerFrame(benchmark::State& state) {
  TowerFrame(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
             static_cast<int>(state.range(2)), false);
}
void BM_TowerFrameProps(benchmark::State& state) { TowerFrame(state, 0, 41, 1000, true); }
BENCHMARK(BM_TowerFrame)
    ->ArgsProduct({{0, 1, 2}, {3, 20, 41}, {250, 1000, 2000}})
    ->ArgNames({"type", "layers", "balls"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowerFrameProps)->Unit(benchmark::kMillisecond);

}  // namespace
