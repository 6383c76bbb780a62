/*
 * Keeps the ticket count in memory and writes it through SetSkinADTime, which both spending and
 * buying use.
 */
#include "monetization/ZorSkinADTicket.h"

#include "frame/Send.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

void ZorSkinADTicket::InitSkinADTime() {
  _SkinADTime = LocalSave::GetInt(SkinADTime_SAVE_KEY, 0);
  // Corrects only the number in memory; the save follows at the next change.
  if (_SkinADTime < 0) {
    gf::log::Warn("{0} holds {1} tickets; counting 0", SkinADTime_SAVE_KEY, _SkinADTime);
    _SkinADTime = 0;
  }
}

void ZorSkinADTicket::SetSkinADTime(int32_t value) {
  // Set before the message, because listeners such as ADBtnIconProxy read the count back.
  _SkinADTime = value;
  Send::SendMsg(SendType::ADTicketChange);
  LocalSave::SetInt(SkinADTime_SAVE_KEY, value);
}

void ZorSkinADTicket::UseOne() {
  if (_SkinADTime <= 0) {
    gf::log::Warn("no advert ticket left to use");
    return;
  }
  SetSkinADTime(_SkinADTime - 1);
}
