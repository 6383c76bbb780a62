#include "economy/BoostModule.h"

#include "economy/OfflineModule.h"
#include "frame/SystemSend.h"
#include "persistence/LocalSave.h"
#include "platform/Time.h"

#include <algorithm>

void BoostModule::Init() {
  const float saved = LocalSave::GetFloat(BOOST_SAVE_KEY, 0.0f);
  // A clock set back behind the leave moment gives a negative gap, which must not add time.
  const auto away = std::max<int64_t>(OfflineModule::Instance().CountOffTime(), 0);
  ContinueTimer = std::max(0.0, static_cast<double>(saved) - static_cast<double>(away));
  SystemSend::RegisterMsg(SystemSendType::SaveGame,
                          BroadcastCallBack::Of<&BoostModule::OnSaveGame>(this));
}

void BoostModule::Update() {
  if (ContinueTimer <= 0.0) return;
  ContinueTimer -= gf::time::DeltaTime();
  if (ContinueTimer <= 0.0) SystemSend::SendMsg(SystemSendType::BoostStateChange, MsgArgs{false});
}

void BoostModule::OnSaveGame(const MsgArgs&) { LocalSave::SetFloat(BOOST_SAVE_KEY, static_cast<float>(ContinueTimer)); }

void BoostModule::StartBoost(float Time) {
  // The overshoot of a boost that just ran out is not charged to the new one.
  ContinueTimer = std::max(ContinueTimer, 0.0) + Time;
  SystemSend::SendMsg(SystemSendType::BoostStateChange, MsgArgs{true});
}
