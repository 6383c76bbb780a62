// A timed record: its timer runs from 0 to 1 over a given time and it is complete past 1.
#pragma once

#include "platform/Time.h"

class BaseInfo {
 public:
  virtual ~BaseInfo() = default;

  // mul scales the speed; _NeedTime is the seconds from 0 to 1 at mul 1.
  virtual void Update(float mul, float _NeedTime) {
    timer += gf::time::DeltaTime() / _NeedTime * mul;
  }
  virtual bool isComplete() const { return timer > 1.0f; }
  virtual void OnCompelete() = 0;

  float Timer() const { return timer; }

 protected:
  float timer = 0.0f;
};
