/*
 * Adds an offset, mixed by the ping-pong timer, to the local position saved on enable; disabling
 * restores that position, so repeated enables do not drift.
 */
#include "animation/ElevatorAnimAuto.h"

#include "platform/Transform.h"

#include <glm/common.hpp>

void ElevatorAnimAuto::OnEnable() {
  InitLocal = transform().localPosition();
  timer.Restart(isRandomStart);
}

void ElevatorAnimAuto::OnDisable() { transform().SetLocalPosition(InitLocal); }

void ElevatorAnimAuto::Update(float dt) {
  timer.Advance(dt * Speed);
  transform().SetLocalPosition(InitLocal + glm::mix(LocalStartRange, LocalEndRange, timer.timer));
}
