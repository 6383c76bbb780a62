// Small shared tools: calls delayed by game time or by one frame, run as routines on the
// CoDelegator (stop one with CoDelegator::StopRoutine and the returned handle), and the display
// of large numbers (ToolMgrNumber.cpp).
#pragma once

#include "frame/Singleton.h"
#include "platform/Routine.h"

#include <functional>

class ToolMgr : public Singleton<ToolMgr> {
 public:
  // Calls callBack (if set) on the first frame at which delayTime seconds of game time passed.
  gf::RoutineHandle DelayCallBack(std::function<void()> callBack, float delayTime);
  // Calls callBack (if set) on the next frame.
  gf::RoutineHandle DelayCallBack(std::function<void()> callBack);
};
