/*
 * Runs coroutines on a host against the game clock and checks the frame on which each one resumes.
 * Frame advances the clock before stepping the host, since waits are judged by the current time
 * and frame. The routines report through references to the test's locals, which must therefore
 * outlive any routine still waiting.
 */
#include "platform/Routine.h"
#include "platform/Time.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

namespace {

gf::Routine WaitThenMark(float seconds, int& frameOfResume) {
  co_await gf::WaitSeconds{seconds};
  frameOfResume = static_cast<int>(gf::time::FrameCount());
}

gf::Routine TwoFrames(int& steps) {
  ++steps;
  co_await gf::WaitFrame{};
  ++steps;
  co_await gf::WaitFrame{};
  ++steps;
}

class RoutineTest : public FreshGameTest {
 protected:
  void Frame(float dt) {
    gf::time::BeginFrame(dt);
    host.Step();
  }
  gf::RoutineHost host;
};

TEST_F(RoutineTest, WaitOfSecondsResumesOnTheFrameItsTimeHasPassed) {
  struct Case {
    float wait;
    float dt;
    int resumeFrame;  // started during frame 1
  };
  // Frame 1 is the start, so a wait of 0.25 at 0.1 a frame has seen 0.1, 0.2 and 0.3 by frames 2,
  // 3 and 4 and resumes on 4. A wait of 0 still takes until the next frame, and reaching the time
  // exactly is enough: 2.0 at 0.5 gives frame 5.
  const Case cases[] = {{1.0f, 1.0f / 60.0f, 61}, {0.0f, 0.1f, 2}, {0.25f, 0.1f, 4}, {2.0f, 0.5f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    gf::time::Reset();
    gf::time::BeginFrame(c.dt);
    int resumed = -1;
    host.Start(WaitThenMark(c.wait, resumed));
    // The limit ends the loop if the routine never resumes; resumed then stays -1 and the check
    // fails.
    for (int i = 0; i < 200 && resumed < 0; ++i) Frame(c.dt);
    EXPECT_EQ(resumed, c.resumeFrame);
    EXPECT_EQ(host.Count(), 0u);
  }
}

TEST_F(RoutineTest, FrameWaitsResumeOncePerFrame) {
  gf::time::BeginFrame(0.1f);
  int steps = 0;
  host.Start(TwoFrames(steps));
  EXPECT_EQ(steps, 1);  // runs at once up to its first wait
  host.Step();          // the same frame: not yet
  EXPECT_EQ(steps, 1);
  Frame(0.1f);
  EXPECT_EQ(steps, 2);
  Frame(0.1f);
  EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, StoppedRoutinesNeverResume) {
  gf::time::BeginFrame(0.1f);
  int byHandle = -1, byName = -1;
  const gf::RoutineHandle h = host.Start(WaitThenMark(0.1f, byHandle));
  host.Start(WaitThenMark(0.1f, byName), "named");
  EXPECT_TRUE(host.IsRunning(h));
  host.Stop(h);
  host.StopByName("named");
  // Five frames are well past the 0.1 second wait, so a routine that was still alive would have
  // written its frame.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(byHandle, -1);
  EXPECT_EQ(byName, -1);
  EXPECT_FALSE(host.IsRunning(h));
}

}  // namespace
