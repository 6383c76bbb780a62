// Remembers when the player last left the game (on every focus change and at quit) and
// measures the time away: at start-up as InitGapTime, and on every return as the
// SystemSendType::OfflineTimeGain message. Times are whole UTC seconds since 1970.
#pragma once

#include "frame/Singleton.h"

#include <cstdint>
#include <string_view>

class OfflineModule : public Singleton<OfflineModule> {
 public:
  // Saved as decimal text; 0 or missing means never recorded.
  static constexpr std::string_view OFFLINE_DATE_KEY = "OfflineDate";

  // Reads the leave moment of the previous run; pause events count only after this.
  void Init();

  int64_t OfflineDate() const { return m_offlineDate; }
  // Saved at once.
  void SetOfflineDate(int64_t value);
  // Seconds between the previous leave moment and this start; 0 when none was recorded.
  float InitGapTime() const { return initGapTime; }
  // Seconds since the leave moment (negative when the clock was set back); 0 when none.
  int64_t CountOffTime() const;

  // pause true: the player leaves; false: the player is back, which first sends the time away.
  void OnPause(bool pause);
  void SendOfflineTime();

 private:
  int64_t m_offlineDate = 0;
  bool hasInit = false;
  float initGapTime = 0.0f;
};
