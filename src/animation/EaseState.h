// One running ease of EaseAnimMgr: every frame it advances its elapsed fraction and hands the
// eased value to its action. A guarantee object ties the ease to that object's life: once the
// object is inactive (or destroyed) the ease ends without calling anything.
#pragma once

#include "animation/EaseType.h"

#include <functional>

namespace gf {
class GameObject;
}

class EaseState {
 public:
  gf::GameObject* guarantee = nullptr;
  float time = 0.0f;  // duration, seconds
  float lerp = 0.0f;  // elapsed fraction
  std::function<void(float)> action;
  std::function<void()> OnOver;
  EaseType easeType = EaseType::Line;
  // Set when the guarantee object was destroyed, so it is never touched again.
  bool guaranteeLost = false;

  // Advances by one frame; true when the ease has finished.
  bool Update();
};
