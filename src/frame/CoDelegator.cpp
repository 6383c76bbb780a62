/*
 * Static calls passed on to the routine host inside the single instance, so callers work with
 * handles and names and not with the host.
 */
#include "frame/CoDelegator.h"

gf::RoutineHandle CoDelegator::StartRoutine(gf::Routine routine, std::string name) {
  return Instance().host_.Start(std::move(routine), std::move(name));
}

void CoDelegator::StopRoutine(gf::RoutineHandle handle) { Instance().host_.Stop(handle); }

void CoDelegator::StopRoutine(const std::string& name) { Instance().host_.StopByName(name); }

bool CoDelegator::IsRunning(gf::RoutineHandle handle) { return Instance().host_.IsRunning(handle); }
