// The frame services' hot paths: a message to ten listeners, and a walk over a long ViewList
// that removes every third entry.
#include "frame/Send.h"
#include "frame/ViewList.h"

#include <benchmark/benchmark.h>

namespace {

struct Listener {
  int calls = 0;
  void OnMsg(const MsgArgs& objs) { calls += objs.Length(); }
};

void BM_SendToTenListeners(benchmark::State& state) {
  Listener listeners[10];
  for (Listener& l : listeners) {
    Send::RegisterMsg(SendType::AreaUnlock, BroadcastCallBack::Of<&Listener::OnMsg>(&l));
  }
  for (auto _ : state) Send::SendMsg(SendType::AreaUnlock, MsgArgs{3});
  benchmark::DoNotOptimize(listeners[9].calls);
  ResetAllSingletons();
}
BENCHMARK(BM_SendToTenListeners);

void BM_SendWithoutArguments(benchmark::State& state) {
  Listener listeners[10];
  for (Listener& l : listeners) {
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&Listener::OnMsg>(&l));
  }
  for (auto _ : state) Send::SendMsg(SendType::WorldChange);
  ResetAllSingletons();
}
BENCHMARK(BM_SendWithoutArguments);

// Fills 10,000 entries (from the warm node pool), then walks them removing every third.
void BM_ViewListWalkRemovingEveryThird(benchmark::State& state) {
  ViewList<int> list;
  for (auto _ : state) {
    state.PauseTiming();
    list.Clear();
    for (int i = 0; i < 10000; ++i) list.Add(i);
    state.ResumeTiming();
    int64_t sum = 0;
    for (int i = 0, seen = 0; i < list.Count(); ++i, ++seen) {
      sum += list[i];
      if (seen % 3 == 0) {
        list.RemoveAt(i);
        --i;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ViewListWalkRemovingEveryThird);

}  // namespace

BENCHMARK_MAIN();
