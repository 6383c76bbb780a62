/*
 * Records both ends of a move, interpolates between them by elapsed fraction, and lands exactly on
 * the goal before calling back.
 */
#include "animation/ElevatorAnim.h"

#include "platform/Transform.h"

#include <algorithm>

void ElevatorAnim::DoMoveAnim(const glm::vec3& WorldPos, float value, std::function<void()> onEnd) {
  // A call during a move starts from the current position and drops the earlier callback uncalled.
  StartPos = transform().position();
  GoalPos = WorldPos;
  AnimContinueTime = value;
  AnimTimer = 0.0f;
  InAnim = true;
  callBack = std::move(onEnd);
}

void ElevatorAnim::Update(float dt) {
  if (!InAnim) return;
  AnimTimer = AnimContinueTime > 0.0f ? AnimTimer + dt / AnimContinueTime : 1.0f;
  if (AnimTimer < 1.0f) {
    transform().SetPosition(StartPos + (GoalPos - StartPos) * std::clamp(AnimTimer, 0.0f, 1.0f));
    return;
  }
  transform().SetPosition(GoalPos);
  InAnim = false;
  // Taken out first: the callback may start the next move.
  auto done = std::move(callBack);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  callBack = nullptr;
  if (done) done();
}

void ElevatorAnim::OnDisable() {
  InAnim = false;
  callBack = nullptr;
}
