/*
 * Queues calls with their remaining seconds and counts them down by frame time.
 */
#include "frame/DelayCallBackMgr.h"

#include "platform/Time.h"

void DelayCallBackMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
  InCallBack.Add({delayTime, std::move(callBack)});
}

void DelayCallBackMgr::Update() {
  const float deltaTime = gf::time::DeltaTime();
  InCallBack.Sweep([deltaTime](::DelayCallBack& record) {
    record.time -= deltaTime;
    // Exactly 0 still waits, so a zero delay fires at the first update whose delta is positive.
    if (record.time >= 0.0f) return false;
    if (record.callBack) record.callBack();
    return true;
  });
}
