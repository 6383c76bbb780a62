/*
 * Turns a change of the enabled flag into OnEnable or OnDisable, sent only when the combined
 * enabled-and-active state really flips.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace gf {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::InterfaceChanged() const {
  if (gameObject_ != nullptr) ui_changes::TouchIfWalked(*gameObject_);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  InterfaceChanged();
  const bool now = isActiveAndEnabled();
  if (now == wasActive_) return;
  // Stored before the hook runs, so a SetEnabled call made inside it compares with the new state.
  wasActive_ = now;
  if (now) {
    Scene::Get().List(this);
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace gf
