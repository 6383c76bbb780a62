// Turns pointer input into interface events. Hit tests go through every active canvas, top
// layer first: the top-most raycast target under a point is the last-drawn enabled graphic with
// raycastTarget whose rectangle holds the point, outside any group that does not block
// raycasts. A press goes to the nearest button at or above that target; the click comes when
// the release lands on the same button. Put one EventSystem on the interface root: while it is
// enabled it also answers the input layer's "pointer over an interface element" test.
#pragma once

#include "platform/Component.h"

#include <glm/vec2.hpp>

namespace gf {

class Button;

// The top-most raycast target under a drawable pixel; nullptr when there is none.
GameObject* RaycastTopMost(glm::vec2 pixel);
// Whether the pointer is over an interface element now.
bool IsPointerOverInterfaceElement();
// Whether a drawable pixel lies in an element's rectangle (nothing drawn needed).
bool RectangleContainsScreenPoint(const GameObject& element, glm::vec2 pixel);
// The button a tap on target goes to: target's or its nearest ancestor's; nullptr if none.
Button* ButtonFor(GameObject* target);

class EventSystem : public Component {
 public:
  ~EventSystem() override;
  static EventSystem* Current();

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  // One frame of pointer events: press, hold, release. Update calls it.
  void Process();
  // A button going away mid-press.
  void Forget(const Button* button);
  Button* pressedButton() const { return pressed_; }

 private:
  Button* pressed_ = nullptr;
};

}  // namespace gf
