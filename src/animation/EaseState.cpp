#include "animation/EaseState.h"

#include "animation/EaseTool.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

bool EaseState::Update() {
  if (guaranteeLost || (guarantee != nullptr && !guarantee->activeInHierarchy())) {
    gf::log::Info("强制结束");
    return true;
  }
  // A zero duration finishes on its first frame.
  lerp = time > 0.0f ? lerp + gf::time::DeltaTime() / time : 2.0f;
  if (action) action(EaseTool::GetEase(easeType, lerp));
  if (lerp <= 1.0f) return false;
  // The last frame hands over the value past 1 and then exactly f(1).
  if (action) action(EaseTool::GetEase(easeType, 1.0f));
  if (OnOver) OnOver();
  return true;
}
