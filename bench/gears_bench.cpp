// The gear board's hot paths on the largest board: every open cell filled, one piece.
#include "../tests/gears/GearStandIns.h"

#include "frame/ObjectPool.h"
#include "frame/Singleton.h"
#include "gears/GearMgr.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "world/WorldComponents.h"

#include <benchmark/benchmark.h>

namespace {

// Fills every cell of world 0 with all areas open; returns the open cells.
const std::vector<CellIndex>& FullBoard() {
  ResetAllSingletons();
  gf::Scene::Get().Reset();
  gf::KeyValueStore::Get().OpenInMemory();
  RegisterWorldComponents();
  gearstandins::Register();
  ObjectPool::Instance().Init();
  GearPosMgr::Instance().Init();
  GearWorldInfoMgr::Instance().Init();
  GearWorldInfo& world = GearWorldInfoMgr::Instance().GetCurWorldInfo();
  for (int i = 0; i < GearWorldInfo::MaxArea; ++i) world.UnlockArea();
  const auto& cells = GearPosMgr::Instance().AllUnlockPosIndex(0);
  for (size_t i = 0; i < cells.size(); ++i) {
    auto info = std::make_shared<GearInfo>(i % 3 == 0 ? GearType::Income : GearType::Ball, 1);
    info->SetNewPosIndex(cells[i]);
    world.gearInfos.push_back(info);
  }
  world.Save();
  GearMgr::Instance().SetUp();
  return cells;
}

// Frames of 1/60 s: the driven piece turns in 180 of every 360 frames.
void BM_GearMgrFrame(benchmark::State& state) {
  FullBoard();
  for (auto _ : state) {
    gf::time::BeginFrame(1.0f / 60.0f);
    GearMgr::Instance().Update();
  }
  state.counters["gears"] = GearMgr::Instance().GearNum();
}
BENCHMARK(BM_GearMgrFrame);

// Only engaged frames: the whole board turns.
void BM_GearMgrFrameDriving(benchmark::State& state) {
  FullBoard();
  auto& board = GearMgr::Instance();
  for (auto _ : state) {
    gf::time::BeginFrame(1.0f / 60.0f);
    board.Update();
    if (!board.CurIsLinkWithRotate({2, 0}) && !board.CurIsLinkWithRotate({3, 1}) &&
        !board.CurIsLinkWithRotate({1, 1}) && !board.CurIsLinkWithRotate({2, 2})) {
      state.PauseTiming();
      while (board.CenterEffectAngle() > GearMgr::step) {
        gf::time::BeginFrame(1.0f / 60.0f);
        board.Update();
      }
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_GearMgrFrameDriving);

// A board change: an income and a ball gear swap back and forth, then every piece is refreshed.
void BM_CallRefreshAllMesAfterMove(benchmark::State& state) {
  const auto& cells = FullBoard();
  auto& board = GearMgr::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    board.OnEndMoveGear(cells[0], cells[1], {});
    state.ResumeTiming();
    board.CallRefreshAllMes();
  }
}
BENCHMARK(BM_CallRefreshAllMesAfterMove);

}  // namespace

BENCHMARK_MAIN();
