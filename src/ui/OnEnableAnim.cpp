/*
 * Slides an element between LocalPosition and that position plus initOffset, eased over Timer
 * seconds. Opening and closing both start through Run, and a finished close reports to its window
 * through CallClose.
 */
#include "ui/OnEnableAnim.h"

#include "animation/EaseTool.h"
#include "platform/Transform.h"
#include "ui/BaseWindow.h"

void OnEnableAnim::OnOpen() {
  // Opening again while a close runs: that close must not hide the window when it ends.
  window_ = nullptr;
  Run(LocalPosition + initOffset, LocalPosition);
}

void OnEnableAnim::CallAtClose(BaseWindow& baseWindow) {
  window_ = &baseWindow;
  Run(LocalPosition, LocalPosition + initOffset);
}

void OnEnableAnim::Run(const glm::vec3& start, const glm::vec3& end) {
  start_ = start;
  end_ = end;
  progress_ = 0.0f;
  running_ = true;
  transform().SetLocalPosition(start);
}

void OnEnableAnim::Update(float dt) {
  if (!running_) return;
  // A Timer of zero or less completes the slide on the first update.
  progress_ += Timer > 0.0f ? dt / Timer : 1.0f;
  if (progress_ < 1.0f) {
    const float e = EaseTool::GetEase(easeType, progress_);
    transform().SetLocalPosition(start_ + (end_ - start_) * e);
    return;
  }
  transform().SetLocalPosition(end_);
  // Copied because Stop clears window_.
  BaseWindow* window = window_;
  Stop();
  if (window != nullptr) window->CallClose();
}

void OnEnableAnim::Stop() {
  running_ = false;
  window_ = nullptr;
}
