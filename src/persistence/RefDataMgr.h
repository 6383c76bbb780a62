// Loads the reference tables at start-up, before any manager: InitBasic reads shop, units, prop
// and language, in that order, into their row classes' cacheMap. Synchronous: every table is in
// memory when InitBasic returns. A missing or broken table is reported and loading goes on.
#pragma once

#include "frame/Singleton.h"

class RefDataMgr : public Singleton<RefDataMgr> {
 public:
  void InitBasic();
  // Tables started but not yet filled; 0 once InitBasic has returned.
  int pendings() const { return pendings_; }

 private:
  template <class R>
  void LoadGeneric();

  int pendings_ = 0;
};
