// A tappable element: a list of click callbacks, run when the pointer went down and came up
// over the same button (a press that slides off and is released elsewhere does nothing). Its
// look follows its state: the whole element (icon and label too) is tinted normal, pressed or
// disabled, and may shrink a little while pressed. Taps reach it through the event system.
#pragma once

#include "platform/Component.h"

#include <glm/vec4.hpp>

#include <functional>
#include <vector>

namespace gf {

class ClickList {
 public:
  using Callback = std::function<void()>;
  // Returns a token for RemoveListener.
  int AddListener(Callback callback);
  void RemoveListener(int token);
  void RemoveAllListeners() { callbacks_.clear(); }
  size_t size() const { return callbacks_.size(); }
  // Calls every listener in order of addition; a listener may change the list.
  void Invoke();

 private:
  std::vector<std::pair<int, Callback>> callbacks_;
  int nextToken_ = 1;
};

class Button : public Component {
 public:
  ~Button() override;

  ClickList onClick;

  // The button's own switch; a canvas group above or an inactive object can still block it.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { ChangeDrawn(interactable_, value); }
  // Whether a tap would click it now: interactable, enabled, and no group above forbids it.
  bool ReceivesClicks() const;
  bool pressed() const { return pressed_; }
  // The event system shows the press while the pointer stays on the button.
  void SetPressed(bool value) { ChangeDrawn(pressed_, value); }

  void SetColors(const glm::vec4& normal, const glm::vec4& pressed, const glm::vec4& disabled) {
    ChangeDrawn(normalColor_, normal);
    ChangeDrawn(pressedColor_, pressed);
    ChangeDrawn(disabledColor_, disabled);
  }
  float pressedScale() const { return pressedScale_; }
  void SetPressedScale(float scale) { ChangeDrawn(pressedScale_, scale); }
  // The tint for the current state, given whether groups above allow interaction.
  glm::vec4 Tint(bool groupInteractable) const;
  float Scale() const { return pressed_ ? pressedScale_ : 1.0f; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  glm::vec4 normalColor_{1.0f};
  glm::vec4 pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor_{0.62f, 0.62f, 0.62f, 0.75f};
  float pressedScale_ = 1.0f;
};

}  // namespace gf
