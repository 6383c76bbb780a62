// Counts minutes of play and notices when the calendar day changes. The day is tested once per
// counted minute, so a new day is noticed within the first minute of play after it; a clock
// turned back is never a new day. A new day sends SystemSendType::DayGoby.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "platform/Clock.h"

class TimeModule : public Singleton<TimeModule> {
 public:
  static constexpr const char* LAST_DATE_TIME = "LAST_DATE_TIME";
  static constexpr const char* COUNT_MINUTE_KEY = "CountMinute";
  static constexpr const char* CountTimer_SAVEKEY = "CountTimer_SAVEKEY";

  // Loads the counters and the last day seen, and listens for SaveGame.
  void Init();
  // Once per frame.
  void Update();

  int CountMinute() const { return m_countMinute; }
  // Stores the count at once.
  void SetCountMinute(int value);
  void OnSaveGame(const MsgArgs& objs);

 private:
  void CheckDay();

  int m_countMinute = 0;
  float countTimer = 0.0f;  // seconds towards the next minute
  gf::LocalDateTime m_lastDateTime;
};
