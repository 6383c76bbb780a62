#include "frame/DelayCallBackMgr.h"
#include "frame/Send.h"
#include "frame/ViewList.h"
#include "support/AllocCounter.h"
#include "support/FreshGameTest.h"

namespace {

struct Counter {
  int calls = 0;
  bool forward = false;  // sends a nested message, so a second snapshot buffer is in play
  void OnMsg(const MsgArgs&) {
    ++calls;
    if (forward) Send::SendMsg(SendType::Merge);
  }
};

using WarmAllocTest = FreshGameTest;

// Every per-frame loop of the frame services, run warm, touches the heap not once.
TEST_F(WarmAllocTest, WarmFramesAllocateNothing) {
  ViewList<int> list;
  auto& delays = DelayCallBackMgr::Instance();
  int delayed = 0;
  Counter counters[10];
  for (Counter& c : counters) {
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&Counter::OnMsg>(&c));
  }
  counters[0].forward = true;
  Send::RegisterMsg(SendType::Merge, BroadcastCallBack::Of<&Counter::OnMsg>(&counters[1]));
  auto frame = [&] {
    for (int i = 0; i < 300; ++i) list.Add(i);
    list.Sweep([](int v) { return v % 3 == 0; });
    list.Clear();
    for (int i = 0; i < 20; ++i) delays.DelayCallBack([&delayed] { ++delayed; }, 0.001f * i);
    gf::time::BeginFrame(0.5f);
    delays.Update();
    Send::SendMsg(SendType::WorldChange);
  };
  frame();  // warms the pools and buffers

  AllocCounter allocations;
  frame();
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_EQ(delayed, 40);
  EXPECT_EQ(counters[0].calls, 2);
  EXPECT_EQ(counters[1].calls, 4);
}

}  // namespace
