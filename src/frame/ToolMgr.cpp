#include "frame/ToolMgr.h"

#include "frame/CoDelegator.h"

namespace {
// Arguments are copied into the routine's frame, so the caller's values may go away.
gf::Routine CallAfterSeconds(std::function<void()> callBack, float delayTime) {
  co_await gf::WaitSeconds{delayTime};
  if (callBack) callBack();
}

gf::Routine CallNextFrame(std::function<void()> callBack) {
  co_await gf::WaitFrame{};
  if (callBack) callBack();
}
}  // namespace

gf::RoutineHandle ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
  return CoDelegator::StartRoutine(CallAfterSeconds(std::move(callBack), delayTime));
}

gf::RoutineHandle ToolMgr::DelayCallBack(std::function<void()> callBack) {
  return CoDelegator::StartRoutine(CallNextFrame(std::move(callBack)));
}
