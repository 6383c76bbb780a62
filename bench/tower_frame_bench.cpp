// The game's per-frame work in the tower with N live balls: one 0.02 s frame is a fixed physics
// step with its contact callbacks (push, payment, income text), the ball updates with fall-out
// and the behaviours (income texts rising and recycling). The tower is a 41-layer world of type
// 0 (365 cylinders, rows of 9 as in BM_RawBullet, the yardstick in the same program); balls
// that fall out are dropped again above the tower at three depths. BM_TowerFrameProps adds one
// prop of every type near the top of the tower, acting on the balls that touch them.
#include "TowerStandIns.h"

#include "frame/ObjectPool.h"
#include "frame/Singleton.h"
#include "gears/GearMgr.h"
#include "gears/GearModels.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenRunner.h"
#include "props/PropMgr.h"
#include "props/PropModels.h"
#include "props/PropViewMgr.h"
#include "tower/BallViewMgr.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderViewMgr.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "tower/TowerComponents.h"
#include "world/WorldComponents.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kStep = gf::PhysicsWorld::kFixedStep;
constexpr int kWarmFrames = 200;
const float kDepths[] = {0.0f, -0.7f, -1.1f};

void TowerFrame(benchmark::State& state, bool withProps) {
  ResetAllSingletons();
  gf::Scene::Get().Reset();
  gf::time::Reset();
  gf::KeyValueStore::Get().OpenInMemory();
  gf::PhysicsWorld::Get().Reset();
  RegisterWorldComponents();
  RegisterTowerComponents();
  towerstandins::Register(towerstandins::Layout{9, 41, 0.8f});
  ObjectPool::Instance().Init();
  GearWorldInfoMgr::Instance().SetCurWorldIndex(0);
  CylinderWorldInfoMgr::Instance().GetCurWorldInfo().SetHasCylineder(365);
  CylinderPosMgr::Instance().SetUp();
  CylinderViewMgr::Instance().SetUp();
  PropViewMgr& props = PropViewMgr::Instance();
  if (withProps) {
    // The new-gear prop gives its gears to a board.
    RegisterGearModels();
    GearPosMgr::Instance().Init();
    GearWorldInfoMgr::Instance().Init();
    GearMgr::Instance().SetUp();
    RegisterPropModels();
    props.SetUp();
    for (int type = 0; type < 8; ++type) PropMgr::Instance().UseProp(static_cast<PropType>(type), 11 + 3 * type);
  }
  BallViewMgr& balls = BallViewMgr::Instance();
  const int live = static_cast<int>(state.range(0));
  int dropped = 0;
  auto frame = [&] {
    gf::time::BeginFrame(kStep);
    while (balls.BallNum() < live) {
      const float x = -3.4f + 6.8f * static_cast<float>(dropped % 89) / 88.0f;
      // The first fill spreads the balls through the tower, later drops start above it.
      const float y = dropped < live ? 2.0f - 40.0f * static_cast<float>(dropped) / live : 2.0f;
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
  props.SetOff();
  if (withProps) GearMgr::Instance().SetOff();
  CylinderViewMgr::Instance().SetOff();
  balls.SetOff();
  gf::PhysicsWorld::Get().Reset();
  ResetAllSingletons();
  gf::Scene::Get().Reset();
}
void BM_TowerFrame(benchmark::State& state) { TowerFrame(state, false); }
void BM_TowerFrameProps(benchmark::State& state) { TowerFrame(state, true); }
BENCHMARK(BM_TowerFrame)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowerFrameProps)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
