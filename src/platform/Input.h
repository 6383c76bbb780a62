// The pointer: the first touch while a finger is down, else the mouse (or a script). Hosts feed
// it while polling events; the game reads one stable state per frame: pressed and released this
// frame, held, and the position in drawable pixels from the top-left.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>

namespace gf::input {

enum class PointerSource : uint8_t { Mouse, Touch, Script };

// One thing that can press: the mouse, one finger (by the platform's finger id) or a script.
struct Contact {
  PointerSource source = PointerSource::Mouse;
  int64_t finger = 0;
  friend bool operator==(const Contact&, const Contact&) = default;
};

// --- Host side -------------------------------------------------------------------------------

// Starts a frame's input: forgets the presses and releases of the previous frame.
void BeginFrame();
// The first contact to go down owns the pointer until it goes up; the others are ignored.
void PointerDown(Contact contact, glm::vec2 screen);
// The owner moves the pointer; with no owner the mouse (or a script) moves it as a hover.
void PointerMove(Contact contact, glm::vec2 screen);
void PointerUp(Contact contact, glm::vec2 screen);
// Back to no pointer, no owner and no interface test (tests).
void Reset();

// --- Game side -------------------------------------------------------------------------------

// Went down this frame. A press and a release in one frame are both seen.
bool PointerPressed();
// Went up this frame.
bool PointerReleased();
// Down at the end of this frame's events.
bool PointerHeld();
// Drawable pixels, origin top-left.
glm::vec2 PointerPosition();

// Whether the pointer is over an interface element; the interface toolkit installs the test.
// With none installed the answer is false.
void SetOverInterfaceTest(std::function<bool(glm::vec2)> test);
bool PointerOverInterface();

}  // namespace gf::input
