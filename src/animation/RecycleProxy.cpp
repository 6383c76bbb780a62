/*
 * Each enable restarts the count; Update runs it up to waitTime, then RecycleNow ends it and pools
 * the object.
 */
#include "animation/RecycleProxy.h"

#include "frame/ObjectPool.h"
#include "frame/Send.h"

void RecycleProxy::OnEnable() {
  timer_ = 0.0f;
  counting_ = true;
}

void RecycleProxy::Update(float dt) {
  if (!counting_) return;
  timer_ += dt;
  if (timer_ < waitTime) return;
  RecycleNow();
}

void RecycleProxy::RecycleNow() {
  counting_ = false;
  // Returning here also skips the message, so a listener's live count is not lowered twice.
  if (!gameObject().activeSelf()) return;  // already parked
  ObjectPool::Instance().Recycle(&gameObject(), false);
  if (EnableSendEvent) Send::SendMsg(type);
}
