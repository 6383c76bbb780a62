// A fresh game on a fake clock, with every GoldChange, OfflineTimeGain and BoostStateChange
// recorded. Restart() drops every manager but keeps the store, as a new run of the app does.
#pragma once

#include "economy/CurrencyMgr.h"
#include "frame/SystemSend.h"
#include "gears/GearWorldInfoMgr.h"
#include "support/FreshGameTest.h"

#include <memory>
#include <vector>

class EconomyTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    UseFakeClock().utcSeconds = 1'700'000'000;
    Listen();
  }

  void Restart() {
    CurrencyMgr::Instance().SaveChanged();  // as the app does before it quits
    ResetAllSingletons();
    Listen();
  }

  static void SetWorld(int world) { GearWorldInfoMgr::Instance().SetCurWorldIndex(world); }

  struct GoldChange {
    double change;
    double balance;
    friend bool operator==(const GoldChange&, const GoldChange&) = default;
  };
  static inline std::vector<GoldChange> goldChanges;
  static inline std::vector<float> offlineGains;
  static inline std::vector<bool> boostStates;


 private:
  static void OnGold(const MsgArgs& objs) {
    goldChanges.push_back({objs[0].As<double>(), objs[1].As<double>()});
  }
  static void OnOffline(const MsgArgs& objs) { offlineGains.push_back(objs[0].As<float>()); }
  static void OnBoost(const MsgArgs& objs) { boostStates.push_back(objs[0].As<bool>()); }

  void Listen() {
    goldChanges.clear();
    offlineGains.clear();
    boostStates.clear();
    SystemSend::RegisterMsg(SystemSendType::GoldChange, BroadcastCallBack::Of<&OnGold>());
    SystemSend::RegisterMsg(SystemSendType::OfflineTimeGain, BroadcastCallBack::Of<&OnOffline>());
    SystemSend::RegisterMsg(SystemSendType::BoostStateChange, BroadcastCallBack::Of<&OnBoost>());
  }
};
