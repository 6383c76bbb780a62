// A fresh game with the current world set, and every UnlockCylineder recorded.
#pragma once

#include "frame/Send.h"
#include "gears/GearWorldInfoMgr.h"
#include "support/FreshGameTest.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <utility>
#include <vector>

class TowerTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    unlocks.clear();
    Send::RegisterMsg(SendType::UnlockCylineder, BroadcastCallBack::Of<&OnUnlock>());
  }
  static void SetWorld(int world) { GearWorldInfoMgr::Instance().SetCurWorldIndex(world); }
  static CylinderWorldInfoMgr& Mgr() { return CylinderWorldInfoMgr::Instance(); }
  static CylinderWorldInfo& World(int world) { return Mgr().GetCylinderWorldInfo(world); }
  // A new run: managers dropped, the store kept.
  static void Restart() {
    ResetAllSingletons();
    unlocks.clear();
    Send::RegisterMsg(SendType::UnlockCylineder, BroadcastCallBack::Of<&OnUnlock>());
  }

  static inline std::vector<std::pair<int, int>> unlocks;  // (world, layer)

 private:
  static void OnUnlock(const MsgArgs& objs) {
    unlocks.emplace_back(objs[0].As<int>(), objs[1].As<int>());
  }
};
