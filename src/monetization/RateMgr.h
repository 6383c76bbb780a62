// Asks the player once whether they would rate the game: at the first gear purchase after more
// than four counted minutes of play (the count runs on across restarts).
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"

#include <string_view>

class RateMgr : public Singleton<RateMgr> {
 public:
  static constexpr std::string_view HasShowRate_SAVE_KEY = "HasShowRate_SAVE_KEY";

  void Init();
  void Clear() { ClearMsg(); }
  void ClearMsg();

  void OnShowRate(const MsgArgs& objs);
  bool CanShowRate() const;
  // Hands over to the store's rating prompt.
  void ShowRate();

  bool HasShowRate = false;
};
