// SaveAll of 200 changed keys: one SQLite transaction on a real file in /tmp. Export of 10k and
// 80k keys, which must grow in step with the key count.
#include "platform/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_SaveAll200ChangedKeys(benchmark::State& state) {
  std::string folder = "/tmp/gearfall-bench-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    gf::KeyValueStore store;
    store.Open(std::filesystem::path(folder) / "save.db");
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i) keys.push_back("World_" + std::to_string(i) + "_SAVEKEY");
    int32_t round = 0;
    for (auto _ : state) {
      ++round;
      for (size_t i = 0; i < keys.size(); ++i) {
        if (i % 2 == 0) {
          store.Set(keys[i], round);
        } else {
          store.Set(keys[i], std::to_string(round) + R"({"gearInfos":[{"GearType":1,"LV":3}]})");
        }
      }
      if (!store.SaveAll()) state.SkipWithError("SaveAll failed");
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAll200ChangedKeys)->Unit(benchmark::kMillisecond);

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
