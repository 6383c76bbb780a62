/*
 * Keeps the click callbacks and works out whether a button can be clicked and how it is tinted.
 * The event system sets the pressed state and calls Invoke.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace gf {

int ClickList::AddListener(Callback callback) {
  callbacks_.emplace_back(nextToken_, std::move(callback));
  // Tokens only count up, so removing a listener never frees its token for a later one.
  return nextToken_++;
}

void ClickList::RemoveListener(int token) {
  std::erase_if(callbacks_, [token](const auto& entry) { return entry.first == token; });
}

void ClickList::Invoke() {
  // A copy: a listener may add or remove listeners, or destroy the button.
  const auto callbacks = callbacks_;
  // Walks the copy, so a listener removed during the run is still called this time and an added
  // one waits for the next click.
  for (const auto& [token, callback] : callbacks) {
    if (callback) callback();
  }
}

Button::~Button() {
  // The event system holds a raw pointer to the pressed button, which must be dropped before this
  // object goes.
  if (EventSystem* events = EventSystem::Current()) events->Forget(this);
}

bool Button::ReceivesClicks() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  for (const GameObject* at = &gameObject(); at; at = at->parent()) {
    if (const auto* group = at->GetComponent<CanvasGroup>(); group && !group->interactable()) return false;
  }
  return true;
}

glm::vec4 Button::Tint(bool groupInteractable) const {
  if (!interactable_ || !groupInteractable) return disabledColor_;
  return pressed_ ? pressedColor_ : normalColor_;
}

}  // namespace gf
