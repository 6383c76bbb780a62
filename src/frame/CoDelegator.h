// The one host of the game's resumable routines. It lives on the entry object; every routine
// started here runs until it finishes or is stopped.
//
//   gf::RoutineHandle h = CoDelegator::StartRoutine(Blink(o), "blink");
//   CoDelegator::StopRoutine(h);   CoDelegator::StopRoutine("blink");
//
// A routine is moved into the host when started, so it is stopped by its handle or name.
#pragma once

#include "frame/SingletonBehavior.h"
#include "platform/Routine.h"

#include <string>

class CoDelegator : public SingletonBehavior<CoDelegator> {
 public:
  // Runs the routine up to its first wait; 0 when it finished at once.
  static gf::RoutineHandle StartRoutine(gf::Routine routine, std::string name = {});
  static void StopRoutine(gf::RoutineHandle handle);
  // Stops every routine started under that name.
  static void StopRoutine(const std::string& name);
  static bool IsRunning(gf::RoutineHandle handle);

 private:
  gf::RoutineHost host_;
};
