// Settings that apply to an element and everything under it: the group alpha (multiplied down
// the tree), whether the group takes part in hit tests at all, and whether its buttons react.
// An alpha of 0 hides a group but still blocks taps; set blocksRaycasts false to let them pass.
#pragma once

#include "platform/Component.h"

namespace gf {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float value) { ChangeDrawn(alpha_, value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value); }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { ChangeDrawn(interactable_, value); }

 private:
  float alpha_ = 1.0f;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
};

}  // namespace gf
