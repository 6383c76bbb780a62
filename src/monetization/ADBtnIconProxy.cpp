/*
 * Keeps two child icons in step with the ticket count held by ZorAdMgr. Enabling subscribes to
 * ADTicketChange and refreshes at once, because changes sent while the component was disabled were
 * not heard; disabling unsubscribes.
 */
#include "monetization/ADBtnIconProxy.h"

#include "frame/Send.h"
#include "monetization/ZorAdMgr.h"
#include "platform/GameObject.h"

void ADBtnIconProxy::OnEnable() {
  Send::RegisterMsg(SendType::ADTicketChange, BroadcastCallBack::Of<&ADBtnIconProxy::Refresh>(this));
  Refresh();
}

void ADBtnIconProxy::OnDisable() {
  Send::UnregisterMsg(SendType::ADTicketChange, BroadcastCallBack::Of<&ADBtnIconProxy::Refresh>(this));
}

// Looked up late: a template adds the component before it builds the children.
void ADBtnIconProxy::FindIcons() {
  if (TicketIcon == nullptr) TicketIcon = gameObject().FindChild("TicketIcon");
  if (NormalADIcon == nullptr) NormalADIcon = gameObject().FindChild("NormalADIcon");
}

// Exactly one icon is meant to be active: with 1 ticket TicketIcon shows, with 0 NormalADIcon
// does. A missing child is skipped.
void ADBtnIconProxy::Refresh(const MsgArgs&) {
  FindIcons();
  const bool hasTicket = ZorAdMgr::Instance().ZorSkinADTicket.SkinADTime() > 0;
  if (TicketIcon != nullptr) TicketIcon->SetActive(hasTicket);
  if (NormalADIcon != nullptr) NormalADIcon->SetActive(!hasTicket);
}
