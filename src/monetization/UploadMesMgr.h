// Turns the game's progress messages into analytics events: areas, upgrade grades, tower
// layers, each newly reached world, and props from the flying crate.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"

#include <cstdint>
#include <string_view>

class UploadMesMgr : public Singleton<UploadMesMgr> {
 public:
  static constexpr std::string_view HasReachWorld_SAVE_KEY = "HasReachWorld_SAVE_KEY";
  static constexpr int32_t defaultUnlockWorldIndex = -1;

  // At the very first start reports world 1; then listens.
  void Init();
  void InitMsg();
  void ClearMsg();

  void OnWorldUnlock(const MsgArgs& obj);
  void OnAreaUnlock(const MsgArgs& obj);
  void OnGearUpgradeInfoUp(const MsgArgs& obj);
  void OnUnlockCylineder(const MsgArgs& obj);
  void OnPropAdd(const MsgArgs& obj);

  // The highest world reported so far, 1-based; -1 before the first start.
  int32_t HasReachWorld = defaultUnlockWorldIndex;
};
