/*
 * Checks two ways to call a function later. ToolMgr::DelayCallBack() starts a routine that
 * gf::RoutineHost::StepAll() resumes, and CoDelegator can stop such routines by handle or by name.
 * DelayCallBackMgr keeps its own records and counts them down in Update(). In both, time passes
 * only through gf::time::BeginFrame(), which has to come before the step.
 */
#include "frame/CoDelegator.h"
#include "frame/DelayCallBackMgr.h"
#include "frame/ToolMgr.h"
#include "platform/Routine.h"
#include "support/FreshGameTest.h"

#include <vector>

namespace {

using DelayCallTest = FreshGameTest;

constexpr float kFrame = 1.0f / 60.0f;

// Frames until the flag is set, stepping routines as the frame loop does; -1 if never.
int FramesUntil(const bool& flag, int limit) {
  for (int frame = 1; frame <= limit; ++frame) {
    gf::time::BeginFrame(kFrame);
    gf::RoutineHost::StepAll();
    if (flag) return frame;
  }
  return -1;
}

TEST_F(DelayCallTest, SecondsDelayResumesOnTheFrameTheTimeIsReached) {
  bool called = false;
  ToolMgr::Instance().DelayCallBack([&] { called = true; }, 1.0f);
  // 60 frames of 1/60 s make up the second; rounding in the sum must not cost a frame more.
  EXPECT_EQ(FramesUntil(called, 120), 60);
}

TEST_F(DelayCallTest, FrameDelayResumesOnTheNextFrame) {
  gf::time::BeginFrame(kFrame);
  bool called = false;
  ToolMgr::Instance().DelayCallBack([&] { called = true; });
  // A step in the same frame must not resume the call, even though the routine is already waiting.
  gf::RoutineHost::StepAll();  // the frame it was asked in
  EXPECT_FALSE(called);
  EXPECT_EQ(FramesUntil(called, 5), 1);
}

TEST_F(DelayCallTest, StoppedByHandleOrNameNeverCalls) {
  bool byHandle = false, byName = false, other = false;
  const gf::RoutineHandle h = ToolMgr::Instance().DelayCallBack([&] { byHandle = true; }, 0.1f);
  // The flag is a parameter and not a capture: a coroutine copies its parameters into its own
  // frame, while captures stay in the lambda object and could be gone when it resumes.
  auto wait = [](bool* flag) -> gf::Routine {
    co_await gf::WaitSeconds{0.1f};
    *flag = true;
  };
  CoDelegator::StartRoutine(wait(&byName), "blink");
  CoDelegator::StartRoutine(wait(&other), "other");
  CoDelegator::StopRoutine(h);
  CoDelegator::StopRoutine(std::string("blink"));
  EXPECT_FALSE(CoDelegator::IsRunning(h));
  // This routine waits as long as the stopped ones, 0.1 s or six frames, so by now they would have
  // called as well.
  EXPECT_EQ(FramesUntil(other, 30), 6);
  EXPECT_FALSE(byHandle);
  EXPECT_FALSE(byName);
}

TEST_F(DelayCallTest, EmptyCallBackIsSkipped) {
  // Empty functions are accepted with either kind of delay and do not hold up the valid call after
  // them.
  ToolMgr::Instance().DelayCallBack(nullptr, 0.0f);
  ToolMgr::Instance().DelayCallBack(nullptr);
  bool called = false;
  ToolMgr::Instance().DelayCallBack([&] { called = true; });
  EXPECT_EQ(FramesUntil(called, 3), 1);
}

TEST_F(DelayCallTest, ManagerCallsRecordsBelowZeroAndReachesOnesAddedDuringTheWalk) {
  auto& mgr = DelayCallBackMgr::Instance();
  std::vector<int> order;
  mgr.DelayCallBack([&] { order.push_back(1); }, 0.05f);
  mgr.DelayCallBack(
      [&] {
        order.push_back(0);
        // Added during the walk, already below zero after this frame's subtraction.
        mgr.DelayCallBack([&] { order.push_back(2); }, 0.0f);
      },
      0.0f);
  mgr.DelayCallBack([&] { order.push_back(3); }, 0.1f);

  // 0.05 falls to 0.03, 0.1 to 0.08, and the record at 0 drops below zero and is called. The one
  // it adds is reached by the same walk, which leaves two records.
  gf::time::BeginFrame(0.02f);
  mgr.Update();
  EXPECT_EQ(order, (std::vector<int>{0, 2}));
  EXPECT_EQ(mgr.InCallBack.Count(), 2);

  gf::time::BeginFrame(0.02f);  // 0.01 left: not yet
  mgr.Update();
  EXPECT_EQ(order, (std::vector<int>{0, 2}));
  // 0.05 − 3 × 0.02 is below zero, so the first record is called now; the last one still has about
  // 0.04 left.
  gf::time::BeginFrame(0.02f);
  mgr.Update();
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
  gf::time::BeginFrame(0.1f);
  mgr.Update();
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(mgr.InCallBack.Count(), 0);
}

}  // namespace
