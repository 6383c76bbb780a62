// A fresh game with the advert managers started over the offline publisher layer (or its
// sandbox), on a fake clock, counting ticket-change messages and paid rewards.
#pragma once

#include "frame/Send.h"
#include "monetization/NotAdsMgr.h"
#include "monetization/ZorAdMgr.h"
#include "platform/Log.h"
#include "platform/publisher/Publisher.h"
#include "support/FreshGameTest.h"

#include <memory>

class AdTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    UseFakeClock().utcSeconds = 1'700'000'000;
    Start({});
  }

  // A new run of the app over the same store, on the given publisher layer.
  void Start(gf::publisher::Options options) {
    ResetAllSingletons();
    gf::publisher::Configure(options);
    ZorAdMgr::Instance().Init();
    NotAdsMgr::Instance().init();
    ticketChanges = 0;
    Send::RegisterMsg(SendType::ADTicketChange, BroadcastCallBack::Of<&AdTest::OnTicketChange>());
  }

  // One press of a rewarded advert button; true when it paid.
  bool Press(ADType type) {
    bool paid = false;
    ZorAdMgr::Instance().ShowRewardAD(type, [&paid] { paid = true; });
    return paid;
  }
  int PressTimes(ADType type, int times) {
    int paid = 0;
    for (int i = 0; i < times; ++i) paid += Press(type) ? 1 : 0;
    return paid;
  }

  static ZorSkinADTicket& Tickets() { return ZorAdMgr::Instance().ZorSkinADTicket; }

  static inline int ticketChanges = 0;

 private:
  static void OnTicketChange(const MsgArgs&) { ++ticketChanges; }
};
