/*
 * Turns changes of the enabled flag into OnEnable and OnDisable calls.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"

namespace gf {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  const bool now = isActiveAndEnabled();
  // On an inactive object the flag changes but the effective state does not, so no hook runs.
  if (now == wasActive_) return;
  wasActive_ = now;
  if (now) {
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace gf
