#include "frame/DelayCallBackMgr.h"
#include "frame/ObjectPool.h"
#include "frame/Pool.h"
#include "frame/Send.h"
#include "frame/ViewList.h"
#include "platform/KeyValueStore.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "support/AllocCounter.h"
#include "support/FreshGameTest.h"

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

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

gf::Routine Pause(int& legs) {
  co_await gf::WaitSeconds{0.1f};
  ++legs;
}

// Frames that happen only now and then once the game is warm: each case warms up once, then its
// frame must not touch the heap, and it checks that the frame did its work.
TEST_F(WarmAllocTest, OccasionalFramesAllocateNothingOnceWarm) {
  struct Case {
    const char* what;
    std::function<void()> warm;
    std::function<void()> frame;
    std::function<void()> check;
  };
  // A pool that reaches a new high hands out a spare from its last batch.
  Pool<std::string> pool;
  std::vector<std::string*> out;
  out.reserve(100);
  // The ball pool's way: spares of a template built ahead, handed out at a new high.
  gf::TemplateLibrary::Get().RegisterFactory("BallModule/ball/ball_test", [](gf::Transform* parent) {
    return gf::GameObject::Create("ball", parent);
  });
  ObjectPool& objects = ObjectPool::Instance();
  objects.Init();
  std::vector<gf::GameObject*> balls;
  balls.reserve(100);
  size_t spareBalls = 0;
  // A routine restarted as the crate's legs are.
  gf::RoutineHost host;
  int legs = 0;
  // An autosave of keys that changed since the last commit, over a file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("warm_alloc_" + std::to_string(getpid()) + ".db");
  gf::KeyValueStore store;
  const std::string gold[] = {"1234567890123456789012345678901", "1234567890123456789012345678902"};
  auto save = [&](int n) {
    store.Set("CountTimer_SAVEKEY_a_long_key", float(n));
    store.SetString("0_Gold", gold[n % 2]);
    return store.CommitInBackground();
  };
  const Case cases[] = {
      {"a pool's new high",
       [&] {
         for (int i = 0; i < 40; ++i) out.push_back(pool.Get());
         for (std::string* s : out) pool.Recycle(s);
         out.clear();
         ASSERT_GT(pool.SpareCount(), 0u);
       },
       [&] {
         const size_t more = pool.SpareCount();
         for (size_t i = 0; i < 40 + more; ++i) out.push_back(pool.Get());
         for (std::string* s : out) pool.Recycle(s);
       },
       [&] { EXPECT_EQ(pool.SpareCount(), 0u); }},
      {"the ball pool's new high",
       [&] {
         for (int i = 0; i < 40; ++i) balls.push_back(objects.GetAhead("BallModule/ball", "ball_test"));
         for (gf::GameObject* b : balls) objects.Recycle(b, false);
         balls.clear();
         gf::time::BeginFrame(0.02f);  // the recycled ones are ready again
         spareBalls = objects.SpareCount("ball_test(Clone)");
         ASSERT_GT(spareBalls, 0u);
       },
       [&] {
         for (size_t i = 0; i < 40 + spareBalls; ++i) balls.push_back(objects.GetAhead("BallModule/ball", "ball_test"));
         for (gf::GameObject* b : balls) objects.Recycle(b, false);
       },
       [&] {
         EXPECT_EQ(objects.SpareCount("ball_test(Clone)"), 0u);
         EXPECT_TRUE(objects.LastWasFresh());
         EXPECT_EQ(balls.back()->transform().parent(), objects.PoolTrans());
       }},
      {"a routine restarted",
       [&] {
         host.Start(Pause(legs));
         for (int i = 0; i < 10; ++i) {
           gf::time::BeginFrame(0.05f);
           gf::RoutineHost::StepAll();
         }
       },
       [&] {
         host.Start(Pause(legs));
         for (int i = 0; i < 10; ++i) {
           gf::time::BeginFrame(0.05f);
           gf::RoutineHost::StepAll();
         }
       },
       [&] { EXPECT_EQ(legs, 2); }},
      {"an autosave",
       [&] {
         ASSERT_TRUE(store.Open(file));
         ASSERT_TRUE(save(1));
         ASSERT_TRUE(store.SaveAll());  // waits for the background commit
       },
       [&] { EXPECT_TRUE(save(2)); },
       [&] {
         EXPECT_TRUE(store.SaveAll());
         EXPECT_EQ(store.PendingCount(), 0u);
         store.Close();
         gf::KeyValueStore reopened;
         ASSERT_TRUE(reopened.Open(file));
         EXPECT_EQ(reopened.GetFloat("CountTimer_SAVEKEY_a_long_key"), 2.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.warm();
    AllocCounter allocations;
    c.frame();
    EXPECT_EQ(allocations.Count(), 0);
    c.check();
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

}  // namespace
