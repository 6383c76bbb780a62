// Calls delayed by frame time, counted down by the playing state's update (so they wait while
// no world is played). A call added by another call is counted down in the same update.
//
//   DelayCallBackMgr::Instance().DelayCallBack([] { ... }, 0.5f);
#pragma once

#include "frame/Singleton.h"
#include "frame/ViewList.h"

#include <functional>

struct DelayCallBack {
  float time = 0.0f;  // seconds left
  std::function<void()> callBack;
};

class DelayCallBackMgr : public Singleton<DelayCallBackMgr> {
 public:
  void DelayCallBack(std::function<void()> callBack, float delayTime);
  // Once per frame: calls (and drops) every record whose time has run below 0.
  void Update();

  ViewList<::DelayCallBack> InCallBack;
};
