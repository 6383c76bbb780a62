/*
 * Blends both rotations component by component, driven by time scaled with Speed.
 */
#include "animation/Swinging.h"

#include "platform/Transform.h"

#include <glm/common.hpp>

void Swinging::Update(float dt) {
  timer.Advance(dt * Speed);
  transform().SetLocalEulerAngles(glm::mix(StartRotate, EndStartRotate, timer.timer));
}
