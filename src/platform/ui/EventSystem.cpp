/*
 * Finds the interface element under a pixel and turns presses and releases into button clicks.
 * RaycastTopMost searches the canvases and their trees in reverse drawing order, and ButtonFor
 * climbs from the hit to a button. Process, run on each Update, keeps the button pressed between
 * frames in pressed_, which Forget clears.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFrame.h"

#include <vector>

namespace gf {
namespace {

EventSystem* gCurrent = nullptr;

bool IsTarget(const GameObject& object) {
  for (const auto& c : object.components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    if (g && g->enabled() && g->raycastTarget()) return true;
  }
  return false;
}

// The last-drawn target under the point in this subtree: children from the last, then itself.
GameObject* TopMostIn(GameObject& object, const UiFrame& frame, glm::vec2 canvasPoint) {
  // A group that does not block raycasts removes its whole subtree from the search, since this
  // returns before the children are visited.
  if (!object.activeInHierarchy() || !frame.blocksRaycasts) return nullptr;
  for (auto it = object.transform().children().rbegin(); it != object.transform().children().rend(); ++it) {
    GameObject& child = (*it)->gameObject();
    if (!child.activeSelf()) continue;
    // Children are tried without testing this object's rectangle, so a child that sticks out of
    // its parent can still be hit.
    if (GameObject* hit = TopMostIn(child, ChildFrame(frame, child), canvasPoint)) return hit;
  }
  // Any raycast target counts here, button or not, so a plain image covers a button drawn before
  // it.
  return IsTarget(object) && frame.Contains(canvasPoint) ? &object : nullptr;
}

}  // namespace

GameObject* RaycastTopMost(glm::vec2 pixel) {
  const glm::ivec2 screen = app::ScreenSize();
  static thread_local std::vector<Canvas*> canvases;
  Canvas::Sorted(canvases);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    const auto point = canvas.PixelsToCanvas(pixel, screen);
    if (!point) continue;
    if (GameObject* hit = TopMostIn(canvas.gameObject(), RootFrame(canvas, screen), *point)) return hit;
  }
  return nullptr;
}

bool IsPointerOverInterfaceElement() { return RaycastTopMost(input::PointerPosition()) != nullptr; }

bool RectangleContainsScreenPoint(const GameObject& element, glm::vec2 pixel) {
  const glm::ivec2 screen = app::ScreenSize();
  const auto frame = FrameOf(element, screen);
  if (!frame) return false;
  const auto point = frame->canvas->PixelsToCanvas(pixel, screen);
  return point && frame->Contains(*point);
}

Button* ButtonFor(GameObject* target) {
  for (GameObject* at = target; at; at = at->parent()) {
    // Disabled button components are passed over, but one that is merely not interactable is
    // returned, so the tap does not go on to a button further up.
    if (Button* b = at->GetComponent<Button>(); b && b->enabled()) return b;
  }
  return nullptr;
}

EventSystem::~EventSystem() {
  if (gCurrent == this) gCurrent = nullptr;
}

EventSystem* EventSystem::Current() { return gCurrent; }

void EventSystem::OnEnable() {
  gCurrent = this;
  // The lambda captures nothing, so the input layer holds no pointer to this component.
  input::SetOverInterfaceTest([](glm::vec2 p) { return RaycastTopMost(p) != nullptr; });
}

void EventSystem::OnDisable() {
  // Another event system enabled later has taken over, and its registration must stay.
  if (gCurrent != this) return;
  Forget(pressed_);
  gCurrent = nullptr;
  input::SetOverInterfaceTest(nullptr);
}

void EventSystem::Update(float) { Process(); }

void EventSystem::Process() {
  const glm::vec2 at = input::PointerPosition();
  if (input::PointerPressed()) {
    Forget(pressed_);
    Button* b = ButtonFor(RaycastTopMost(at));
    if (b && b->ReceivesClicks()) pressed_ = b;
  }
  if (!pressed_) return;
  // Repeats the hit test each frame, so the pressed look goes when the pointer slides off and
  // returns when it slides back.
  const bool over = ButtonFor(RaycastTopMost(at)) == pressed_;
  pressed_->SetPressed(over && input::PointerHeld());
  // The second test also ends a press when the pointer is no longer held and no release was
  // reported.
  if (input::PointerReleased() || !input::PointerHeld()) {
    Button* b = pressed_;
    // The press is cleared before the callbacks run, because they may destroy the button.
    // ReceivesClicks is asked again since the button may have been blocked during the hold.
    Forget(pressed_);
    // Clicks wait for the release on the same button; the click may destroy it.
    if (over && b->ReceivesClicks()) b->onClick.Invoke();
  }
}

void EventSystem::Forget(const Button* button) {
  // Compares addresses only, so calls for other buttons or with null do nothing.
  if (!button || button != pressed_) return;
  pressed_->SetPressed(false);
  pressed_ = nullptr;
}

}  // namespace gf
