/*
 * Stores the leave moment as text and derives each gap from it and the present UTC time. Init must
 * come first, as it loads the moment that CountOffTime subtracts.
 */
#include "economy/OfflineModule.h"

#include "frame/SystemSend.h"
#include "persistence/LocalSave.h"
#include "persistence/SavedMoment.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>

namespace {

int64_t Now() { return gf::GetClock().UtcSeconds(); }

}  // namespace

void OfflineModule::Init() {
  m_offlineDate = LoadSavedMoment(OFFLINE_DATE_KEY);
  hasInit = true;
  initGapTime = static_cast<float>(CountOffTime());
  gf::log::Info("initGapTime ：{0}", initGapTime);
}

void OfflineModule::SetOfflineDate(int64_t value) {
  m_offlineDate = value;
  LocalSave::SetString(OFFLINE_DATE_KEY, std::to_string(value));
}

int64_t OfflineModule::CountOffTime() const {
  return m_offlineDate == 0 ? 0 : Now() - m_offlineDate;
}

void OfflineModule::OnPause(bool pause) {
  // Before Init, storing the present moment would overwrite the previous run's unread one.
  if (!hasInit) return;
  // Sent before the moment is replaced, otherwise the gap would be about 0.
  if (!pause) SendOfflineTime();
  SetOfflineDate(Now());
}

void OfflineModule::SendOfflineTime() {
  const int64_t gap = CountOffTime();
  gf::log::Info("OffTime :{0}", gap);
  SystemSend::SendMsg(SystemSendType::OfflineTimeGain, MsgArgs{static_cast<float>(gap)});
}
