/*
 * Listens for HasBuyOne and opens RateWindow when the play time suffices. HasShowRate, loaded by
 * Init, blocks any further prompt; ShowRate is the separate step to the store.
 */
#include "monetization/RateMgr.h"

#include "frame/Send.h"
#include "frame/TimeModule.h"
#include "persistence/LocalSave.h"
#include "platform/publisher/Publisher.h"
#include "ui/RateWindow.h"
#include "ui/WindowMgr.h"

namespace {
// Shared by Init and ClearMsg, so both name the same method and object.
BroadcastCallBack Listener(RateMgr* mgr) { return BroadcastCallBack::Of<&RateMgr::OnShowRate>(mgr); }
}  // namespace

void RateMgr::Init() {
  HasShowRate = LocalSave::GetInt(HasShowRate_SAVE_KEY, 0) == 1;
  Send::RegisterMsg(SendType::HasBuyOne, Listener(this));
}

void RateMgr::ClearMsg() { Send::UnregisterMsg(SendType::HasBuyOne, Listener(this)); }

void RateMgr::OnShowRate(const MsgArgs&) {
  if (HasShowRate || !CanShowRate()) return;
  // Set and saved before the window opens, so later purchases stop at the test above, even after a
  // restart.
  HasShowRate = true;
  LocalSave::SetInt(HasShowRate_SAVE_KEY, 1);
  if (WindowMgr::HasInstance()) WindowMgr::Instance().OpenWindow<RateWindow>();
}

bool RateMgr::CanShowRate() const { return TimeModule::Instance().CountMinute() > 4; }

void RateMgr::ShowRate() { gf::publisher::Rating().ShowRate(); }
