/*
 * Counts running minutes and notices a new calendar day. Update gathers frame time; each full
 * minute raises the saved count and runs CheckDay, which stores a later date and then announces
 * it. Init comes first, as it loads the counters and registers the handler that saves the
 * unfinished minute.
 */
#include "frame/TimeModule.h"

#include "frame/SystemSend.h"
#include "persistence/DamagedRecord.h"
#include "persistence/LocalSave.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <limits>

namespace {
gf::LocalDateTime Today() { return gf::DateOf(gf::GetClock().Now()); }
}  // namespace

void TimeModule::Init() {
  SystemSend::RegisterMsg(SystemSendType::SaveGame,
                          BroadcastCallBack::Of<&TimeModule::OnSaveGame>(this));
  m_countMinute = LocalSave::GetInt(COUNT_MINUTE_KEY, 0);
  countTimer = LocalSave::GetFloat(CountTimer_SAVEKEY, 0.0f);
  m_lastDateTime = Today();
  if (LocalSave::HasKey(LAST_DATE_TIME)) {
    const std::string stored = LocalSave::GetString(LAST_DATE_TIME);
    if (auto parsed = gf::ParseGeneralDateTime(stored)) {
      m_lastDateTime = *parsed;
    } else {
      // The next day change writes a good one.
      KeepDamagedRecord(LAST_DATE_TIME, "no date", "counting from today");
    }
  }
}

void TimeModule::Update() {
  countTimer += gf::time::DeltaTime();
  if (countTimer < 60.0f) return;
  // Subtracting keeps the remainder. One call counts at most one minute: a total of 130 leaves 70,
  // and the next call takes another.
  countTimer -= 60.0f;
  // A minute count at the top of its range stays there.
  if (m_countMinute < std::numeric_limits<int>::max()) SetCountMinute(m_countMinute + 1);
  CheckDay();
}

void TimeModule::SetCountMinute(int value) {
  m_countMinute = value;
  LocalSave::SetInt(COUNT_MINUTE_KEY, value);
}

void TimeModule::OnSaveGame(const MsgArgs&) { LocalSave::SetFloat(CountTimer_SAVEKEY, countTimer); }

void TimeModule::CheckDay() {
  const gf::LocalDateTime today = Today();
  // A clock set back gives a negative difference, so the stored date stays and no day is announced
  // until the date passes it.
  if (gf::WholeDaysBetween(m_lastDateTime, today) <= 0) return;
  m_lastDateTime = today;
  LocalSave::SetString(LAST_DATE_TIME, gf::FormatGeneralDateTime(today));
  SystemSend::SendMsg(SystemSendType::DayGoby);
}
