// The income boost: while ContinueTimer (seconds) is above 0, cash from balls striking the
// tower is doubled. The timer runs down with the frame time while the game runs; time spent
// closed is taken off at the next start, from the leave moment OfflineModule recorded (so
// OfflineModule::Init must run first). Time in the background of a running game does not count.
// SystemSendType::BoostStateChange [bool] tells when a boost starts and when it runs out.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"

#include <string_view>

class BoostModule : public Singleton<BoostModule> {
 public:
  static constexpr std::string_view BOOST_SAVE_KEY = "BOOST_SAVE_KEY";

  // Restores the saved time minus the time away, and listens for SaveGame.
  void Init();
  // Once per frame.
  void Update();
  void OnSaveGame(const MsgArgs& obj);

  float BoostMul() const { return InBoost() ? 2.0f : 1.0f; }
  bool InBoost() const { return ContinueTimer > 0.0; }
  // Adds Time seconds (extending a running boost).
  void StartBoost(float Time);

  // May end slightly below 0 when a boost runs out mid-frame.
  // Double, though saved as a float: a float above about six days stops counting 60 Hz frames.
  double ContinueTimer = 0.0;
};
