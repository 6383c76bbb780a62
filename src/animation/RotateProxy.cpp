/*
 * Turns by adding speed * dt; a random start is one large step through Update.
 */
#include "animation/RotateProxy.h"

#include "platform/Random.h"
#include "platform/Transform.h"

void RotateProxy::OnEnable() {
  if (isRandomStart) Update(gf::random::Range(0.0f, 3.0f));
}

void RotateProxy::Update(float dt) {
  transform().SetLocalEulerAngles(transform().localEulerAngles() + speed * dt);
}
