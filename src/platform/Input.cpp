/*
 * Merges mouse, touch and script contacts into one pointer held in gPointer. Host calls change it
 * and the game's queries read it. BeginFrame clears just the press and release flags, so it must
 * come before the frame's events; owner and position carry over.
 */
#include "platform/Input.h"

#include <optional>
#include <utility>

namespace gf::input {
namespace {

struct Pointer {
  std::optional<Contact> owner;
  glm::vec2 position{0.0f};
  bool pressed = false;
  bool released = false;
  std::function<bool(glm::vec2)> overInterface;
};

Pointer gPointer;

bool Owns(const Contact& contact) { return gPointer.owner && *gPointer.owner == contact; }

}  // namespace

void BeginFrame() {
  gPointer.pressed = false;
  gPointer.released = false;
}

void PointerDown(Contact contact, glm::vec2 screen) {
  // A second finger is dropped here, and its later release fails the Owns test, so it cannot end
  // the first finger's press.
  if (gPointer.owner) return;
  gPointer.owner = contact;
  gPointer.position = screen;
  gPointer.pressed = true;
}

void PointerMove(Contact contact, glm::vec2 screen) {
  // A finger that is not the owner is never the pointer, not even as a hover.
  const bool hover = !gPointer.owner && contact.source != PointerSource::Touch;
  if (Owns(contact) || hover) gPointer.position = screen;
}

void PointerUp(Contact contact, glm::vec2 screen) {
  if (!Owns(contact)) return;
  // The pressed flag stays set: a tap within one frame reads as pressed and released, but not
  // held.
  gPointer.owner.reset();
  gPointer.position = screen;
  gPointer.released = true;
}

void Reset() { gPointer = Pointer{}; }

bool PointerPressed() { return gPointer.pressed; }
bool PointerReleased() { return gPointer.released; }
bool PointerHeld() { return gPointer.owner.has_value(); }
glm::vec2 PointerPosition() { return gPointer.position; }

void SetOverInterfaceTest(std::function<bool(glm::vec2)> test) {
  gPointer.overInterface = std::move(test);
}

bool PointerOverInterface() {
  // Tests for an installed function first, because calling an empty std::function throws.
  return gPointer.overInterface && gPointer.overInterface(gPointer.position);
}

}  // namespace gf::input
