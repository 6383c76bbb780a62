/*
 * Runs AutoplayHand on simulated frames and compares the pointer activity it causes with an
 * expected trace. A test queues actions, then Trace advances input, clock and hand once per frame
 * and writes a line when the pointer did something. Targets are plain text looked up through
 * resolvers, so UseTargets has to run before the hand steps. A target that can't be found fails
 * the hand and empties its queue until Clear resets it.
 */
#include "app/AutoplayHand.h"
#include "platform/Input.h"
#include "platform/TargetResolvers.h"
#include "platform/Time.h"
#include "support/FreshGameTest.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One frame lasts 0.1 s, so a 0.3 s wait takes three frames and a 0.2 s drag moves in two.
constexpr float kDt = 0.1f;

using AutoplayHandTest = FreshGameTest;

// "FRAME PRH X,Y" for each frame on which the pointer was pressed, released or moved.
std::vector<std::string> Trace(AutoplayHand& hand, int frames) {
  std::vector<std::string> trace;
  glm::vec2 last = gf::input::PointerPosition();
  for (int i = 0; i < frames; ++i) {
    // Input starts its frame before the hand steps, so a press or release read below belongs to
    // this frame and not the previous one.
    gf::input::BeginFrame();
    gf::time::BeginFrame(kDt);
    hand.Step(gf::time::Now());
    const glm::vec2 p = gf::input::PointerPosition();
    // A frame in which the pointer is held without moving leaves no line, so gaps in the frame
    // numbers are expected.
    if (gf::input::PointerPressed() || gf::input::PointerReleased() || p != last) {
      trace.push_back(fmt::format("{0} {1}{2}{3} {4:.0f},{5:.0f}", gf::time::FrameCount(),
                                  gf::input::PointerPressed() ? 'P' : '-',
                                  gf::input::PointerReleased() ? 'R' : '-',
                                  gf::input::PointerHeld() ? 'H' : '-', p.x, p.y));
    }
    last = p;
  }
  return trace;
}

// "spot X": the point (X, 10); "bin": shows only while the pointer is held, as the sell bin does.
void UseTargets() {
  // The word after the name must be a number, as std::stof throws otherwise; "spot 40" gives (40,
  // 10).
  gf::script::SetTargetResolver("spot", [](std::span<const std::string> args) {
    return std::optional<glm::vec2>(glm::vec2(std::stof(args[0]), 10.0f));
  });
  gf::script::SetTargetResolver("bin", [](std::span<const std::string>) {
    return gf::input::PointerHeld() ? std::optional<glm::vec2>(glm::vec2(500.0f, 900.0f)) : std::nullopt;
  });
}

TEST_F(AutoplayHandTest, PlaysTapsPausesAndDragsInOrderThroughThePointer) {
  UseTargets();
  AutoplayHand hand;
  hand.Tap("spot 40");
  hand.Wait(0.3f);
  hand.Drag("spot 100", "bin", 0.2f);  // the bin is found only once the drag has pressed
  EXPECT_TRUE(hand.Busy());
  // The tap takes frames 1 and 2 and the wait 3 to 5, so the drag presses on frame 6. Halfway from
  // (100, 10) to (500, 900) is (300, 455), reached on frame 7.
  EXPECT_EQ(Trace(hand, 12), (std::vector<std::string>{
                                 "1 P-H 40,10", "2 -R- 40,10",        // the tap
                                 "6 P-H 100,10",                      // after the 0.3 s pause
                                 "7 --H 300,455", "8 --H 500,900",    // along the line
                                 "9 -R- 500,900"}));
  EXPECT_FALSE(hand.Busy());
  EXPECT_FALSE(hand.Failed());
}

TEST_F(AutoplayHandTest, AMissingTargetDropsTheRestAndNeverPressesElsewhere) {
  struct Case {
    const char* name;
    void (*queue)(AutoplayHand&);
    std::vector<std::string> trace;
    const char* missing;
  };
  const Case cases[] = {
      {"missing tap",
       [](AutoplayHand& h) {
         h.Tap("ui Win_Gone/Root/btn");
         h.Tap("spot 7");
       },
       {}, "ui Win_Gone/Root/btn"},
      {"missing drag end: released where it pressed",
       [](AutoplayHand& h) {
         // The press at (20, 10) has already happened when the end turns out to be missing, so the
         // hand must still release, and does so on the spot.
         h.Drag("spot 20", "ui Win_Gone/Root/bin", 0.2f);
         h.Tap("spot 7");
       },
       {"1 P-H 20,10", "2 -R- 20,10"}, "ui Win_Gone/Root/bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Frame numbers have to start again at 1 for each case, and the targets are registered again
    // after the reset.
    ResetProcessState();
    UseTargets();
    AutoplayHand hand;
    c.queue(hand);
    EXPECT_EQ(Trace(hand, 10), c.trace);
    EXPECT_TRUE(hand.Failed());
    EXPECT_FALSE(hand.Busy());
    EXPECT_EQ(hand.MissingTarget(), c.missing);
    hand.Clear();
    EXPECT_FALSE(hand.Failed());
  }
}

TEST_F(AutoplayHandTest, ClearingMidDragLetsGoOfThePointer) {
  UseTargets();
  AutoplayHand hand;
  // A drag of 1.0 s needs ten frames, so three frames leave it under way.
  hand.Drag("spot 20", "spot 80", 1.0f);
  Trace(hand, 3);
  // Without this check the test would also pass if the hand had never pressed.
  ASSERT_TRUE(gf::input::PointerHeld());
  hand.Clear();
  EXPECT_FALSE(gf::input::PointerHeld()) << "a held press would block every later touch";
  EXPECT_FALSE(hand.Busy());
}

}  // namespace
