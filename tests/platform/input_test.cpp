/*
 * Feeds mouse, finger and script events into the input state and checks the single pointer the
 * game sees. Several contacts can be down, but one at a time owns the pointer; it is told apart by
 * its source and id. BeginFrame separates the frames: events that follow it set flags and
 * position, and the queries read the result until the next call.
 */
#include "platform/Input.h"

#include "support/FreshGameTest.h"

#include <glm/vec2.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

using gf::input::Contact;
using gf::input::PointerSource;

constexpr Contact kMouse{PointerSource::Mouse, 0};
Contact Finger(int64_t id) { return {PointerSource::Touch, id}; }

using InputTest = FreshGameTest;

struct Seen {
  bool pressed;
  bool released;
  bool held;
  glm::vec2 position;
};

// The queries only read, so a test may check the state in the middle of a frame and then send more
// events.
void ExpectSeen(const Seen& want) {
  EXPECT_EQ(gf::input::PointerPressed(), want.pressed);
  EXPECT_EQ(gf::input::PointerReleased(), want.released);
  EXPECT_EQ(gf::input::PointerHeld(), want.held);
  EXPECT_EQ(gf::input::PointerPosition(), want.position);
}

TEST_F(InputTest, PressAndReleaseLastOneFrameHeldLastsUntilTheRelease) {
  gf::input::BeginFrame();
  gf::input::PointerDown(kMouse, {10, 20});
  ExpectSeen({true, false, true, {10, 20}});
  // A new frame clears pressed and released but keeps held and the position, so from here on held
  // comes from the earlier press.
  gf::input::BeginFrame();
  gf::input::PointerMove(kMouse, {15, 25});
  ExpectSeen({false, false, true, {15, 25}});
  gf::input::BeginFrame();
  gf::input::PointerUp(kMouse, {16, 26});
  ExpectSeen({false, true, false, {16, 26}});
  gf::input::BeginFrame();
  ExpectSeen({false, false, false, {16, 26}});
}

TEST_F(InputTest, APressAndAReleaseInOneFrameAreBothSeen) {
  gf::input::BeginFrame();
  gf::input::PointerDown(Finger(3), {5, 5});
  gf::input::PointerUp(Finger(3), {6, 7});
  ExpectSeen({true, true, false, {6, 7}});

  // A release and a new press in one frame: both seen, and the pointer is down again.
  gf::input::BeginFrame();
  // This press belongs to the frame before, so the pressed flag checked below can come only from
  // the second press.
  gf::input::PointerDown(kMouse, {1, 1});
  gf::input::BeginFrame();
  gf::input::PointerUp(kMouse, {2, 2});
  gf::input::PointerDown(kMouse, {3, 3});
  ExpectSeen({true, true, true, {3, 3}});
}

TEST_F(InputTest, TheFirstContactDownOwnsThePointer) {
  gf::input::BeginFrame();
  gf::input::PointerDown(Finger(1), {100, 100});
  gf::input::PointerDown(Finger(2), {300, 300});
  gf::input::PointerDown(kMouse, {400, 400});
  // None of these moves and releases come from the owner, so the position stays at 100,100 and no
  // release is reported.
  gf::input::PointerMove(Finger(2), {310, 310});
  gf::input::PointerMove(kMouse, {410, 410});
  gf::input::PointerUp(Finger(2), {320, 320});
  gf::input::PointerUp(kMouse, {420, 420});
  ExpectSeen({true, false, true, {100, 100}});

  gf::input::BeginFrame();
  gf::input::PointerMove(Finger(1), {110, 120});
  gf::input::PointerUp(Finger(1), {115, 125});
  ExpectSeen({false, true, false, {115, 125}});
}

TEST_F(InputTest, AFingerThatWasIgnoredStaysIgnoredUntilItPressesAgain) {
  gf::input::BeginFrame();
  gf::input::PointerDown(Finger(1), {100, 100});
  gf::input::PointerDown(Finger(2), {300, 300});
  // The owner lifts while the second finger is still down. Ownership does not pass on: that
  // finger's later move and release leave the pointer at 100,100, and only a new press lets it
  // take over.
  gf::input::PointerUp(Finger(1), {100, 100});
  gf::input::BeginFrame();
  gf::input::PointerMove(Finger(2), {310, 310});
  gf::input::PointerUp(Finger(2), {320, 320});
  ExpectSeen({false, false, false, {100, 100}});

  gf::input::BeginFrame();
  gf::input::PointerDown(Finger(2), {330, 330});
  ExpectSeen({true, false, true, {330, 330}});
}

TEST_F(InputTest, WithNothingDownTheMouseHoversAndAFingerDoesNot) {
  gf::input::BeginFrame();
  gf::input::PointerMove(kMouse, {50, 60});
  ExpectSeen({false, false, false, {50, 60}});
  gf::input::PointerMove(Finger(1), {70, 80});
  // A script contact moves the idle pointer as the mouse does, without setting a flag.
  gf::input::PointerMove({PointerSource::Script, 0}, {90, 95});
  ExpectSeen({false, false, false, {90, 95}});
}

TEST_F(InputTest, TheOverInterfaceTestAsksTheHookAtThePointer) {
  EXPECT_FALSE(gf::input::PointerOverInterface()) << "no hook installed";
  std::vector<glm::vec2> asked;
  gf::input::SetOverInterfaceTest([&](glm::vec2 p) {
    asked.push_back(p);
    return p.y < 100.0f;
  });
  gf::input::PointerMove(kMouse, {10, 50});
  EXPECT_TRUE(gf::input::PointerOverInterface());
  gf::input::PointerMove(kMouse, {10, 500});
  EXPECT_FALSE(gf::input::PointerOverInterface());
  // The hook was asked once for each query made while it was installed, with the position of that
  // moment; moving alone does not call it.
  EXPECT_EQ(asked, (std::vector<glm::vec2>{{10, 50}, {10, 500}}));
  gf::input::SetOverInterfaceTest(nullptr);
  // The hook would have said yes here, as 50 is below 100, so false shows that nullptr removed it.
  gf::input::PointerMove(kMouse, {10, 50});
  EXPECT_FALSE(gf::input::PointerOverInterface());
}

}  // namespace
