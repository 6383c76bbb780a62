// The cost of saving a late-game save on a real file in /tmp (WAL, a full sync per commit):
// eleven worlds with a full board of 49 gears each, their store offers, counters, grades, tower
// layers, props and cash, and the game's global keys.
//   BM_CommitFullSave: a whole commit with every key changed, as after an import (SaveAll,
//   which quit and focus loss wait for).
//   BM_CommitAfterPurchase: a whole commit of the keys a purchase changes (board, offer,
//   counter, cash).
//   BM_FrameCostOfFullSave: what the frame that starts an autosave pays with every key changed:
//   CommitInBackground copies the values and hands them to the writer thread. At most 1 ms.
//   BM_Export: export of 10k and 80k keys, which must grow in step with the key count.
#include "platform/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWorlds = 11;

std::string Board(int world, int round) {
  std::string json = R"({"gearInfos":[)";
  for (int cell = 0; cell < 49; ++cell) {
    if (cell > 0) json += ',';
    json += R"({"GearType":)" + std::to_string(cell % 2) + R"(,"LV":)" +
            std::to_string(1 + (cell + world + round) % 30) + R"(,"PosIndex":{"x":)" +
            std::to_string(cell % 7) + R"(,"y":)" + std::to_string(cell / 7) + "}}";
  }
  return json + "]}";
}

// Writes every key of the save with values that depend on round, so each round changes them.
void WriteWholeSave(gf::KeyValueStore& store, int round) {
  for (int w = 0; w < kWorlds; ++w) {
    const std::string n = std::to_string(w);
    store.Set("World_" + n + "_SAVEKEY", Board(w, round));
    store.Set("World_AreaData_" + n + "_SAVEKEY", int32_t{5});
    for (int slot = 0; slot < 3; ++slot) {
      store.Set("GearStoneItem_SAVE_KEY_W" + n + "_" + std::to_string(slot),
                R"({"GearType":1,"LV":)" + std::to_string(round % 30) + R"(,"price":1.5e18})");
    }
    store.Set("BuyTime_SAVE_KEY_W" + n + "_TBall", int32_t{round});
    store.Set("BuyTime_SAVE_KEY_W" + n + "_TIncome", int32_t{round});
    store.Set("Income_" + n + "_SAVE_KEY", int32_t{round % 40});
    store.Set("Ball_" + n + "_SAVE_KEY", int32_t{round % 40});
    store.Set("HasCylineder_" + n + "_SAVE_KEY", int32_t{41});
    store.Set("World_" + n + "_CylinderProp_SAVEKEY",
              R"({"Infos":[{"propType":1,"belong":3},{"propType":4,"belong":9}]})" + n);
    store.Set(n + "_Gold", std::to_string(123456789012345 + round));
  }
  for (const char* key : {"CurLanguage", "CountMinute", "CurWorldIndex_SAVE_KEY",
                          "HasUnlockWorld_SAVE_KEY", "MaxGetLevelGear_SAVE_KEY",
                          "MaxGetBallGear_SAVE_KEY", "HasBuyFlyReward_SAVE_KEY",
                          "HasShowRate_SAVE_KEY", "HasReachWorld_SAVE_KEY"}) {
    store.Set(key, int32_t{round});
  }
  store.Set("CountTimer_SAVEKEY", 0.5f * static_cast<float>(round % 100));
  store.Set("BOOST_SAVE_KEY", static_cast<float>(round));
  store.Set("LAST_DATE_TIME", "12/24/2026 " + std::to_string(round % 24) + ":00:00");
  store.Set("Gold", std::to_string(987654321 + round));
}

// A late-game save on disk, opened; the folder goes with the object.
class SaveOnDisk {
 public:
  SaveOnDisk() {
    if (mkdtemp(folder_.data()) == nullptr) return;
    ok_ = store.Open(std::filesystem::path(folder_) / "save.db");
    WriteWholeSave(store, 0);
    ok_ = ok_ && store.SaveAll();
  }
  ~SaveOnDisk() {
    store.Close();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  bool ok() const { return ok_; }
  gf::KeyValueStore store;

 private:
  std::string folder_ = "/tmp/gearfall-bench-XXXXXX";
  bool ok_ = false;
};

void BM_CommitFullSave(benchmark::State& state) {
  SaveOnDisk save;
  if (!save.ok()) state.SkipWithError("no save on disk");
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WriteWholeSave(save.store, ++round);
    const size_t changed = save.store.PendingCount();
    state.ResumeTiming();
    if (!save.store.SaveAll()) state.SkipWithError("SaveAll failed");
    state.counters["keys"] = static_cast<double>(changed);
  }
}
BENCHMARK(BM_CommitFullSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CommitAfterPurchase(benchmark::State& state) {
  SaveOnDisk save;
  if (!save.ok()) state.SkipWithError("no save on disk");
  int round = 0;
  for (auto _ : state) {
    ++round;
    save.store.Set("World_0_SAVEKEY", Board(0, round));
    save.store.Set("GearStoneItem_SAVE_KEY_W0_1", R"({"GearType":1,"LV":)" +
                                                      std::to_string(round % 30) + "}");
    save.store.Set("BuyTime_SAVE_KEY_W0_TBall", int32_t{round});
    save.store.Set("0_Gold", std::to_string(5000000 + round));
    if (!save.store.SaveAll()) state.SkipWithError("SaveAll failed");
  }
}
BENCHMARK(BM_CommitAfterPurchase)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameCostOfFullSave(benchmark::State& state) {
  SaveOnDisk save;
  if (!save.ok()) state.SkipWithError("no save on disk");
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    while (save.store.PollCommit() == gf::KeyValueStore::CommitState::Running) {
    }
    WriteWholeSave(save.store, ++round);
    state.ResumeTiming();
    if (!save.store.CommitInBackground()) state.SkipWithError("CommitInBackground failed");
  }
  save.store.SaveAll();
}
BENCHMARK(BM_FrameCostOfFullSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Export(benchmark::State& state) {
  gf::KeyValueStore store;
  store.OpenInMemory();
  for (int64_t i = 0; i < state.range(0); ++i) {
    store.Set("World_" + std::to_string(i) + "_SAVEKEY", std::string(R"({"gearInfos":[]})"));
  }
  for (auto _ : state) benchmark::DoNotOptimize(store.Export());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Export)->Arg(10'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
