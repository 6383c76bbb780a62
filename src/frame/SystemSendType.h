// The message kinds of the system bus (SystemSend). Arguments of each kind, by position:
//   GameStateChange: [0] GameState
//   GoldChange: [0] double new balance minus old, [1] double new balance
//   OfflineTimeGain: [0] float offline seconds
//   BoostStateChange: [0] bool boost active
// Every other kind carries no arguments.
#pragma once

#include "platform/EnumNames.h"

#include <cstdint>

enum class SystemSendType : int32_t {
  LoadingProgress = 0,
  CameraFocus = 1,
  GameExit = 2,
  GameStateChange = 3,
  PlayerClickUp = 4,
  PlayerClickDown = 5,
  ShowFlyCoin = 6,
  DiamondChange = 7,
  GoldChange = 8,
  SaveGame = 9,
  UIFLyProxyOver = 10,
  OfflineTimeGain = 11,
  ShowRate = 12,
  CameraViewSizeChange = 13,
  CameraMove = 14,
  DayGoby = 15,
  RemoveAd = 16,
  RefreshPurchView = 17,
  ADTimeChange = 18,
  CameraAdaptChange = 19,
  BoostStateChange = 20,
};

template <>
struct gf::EnumNames<SystemSendType> {
  static constexpr std::array<std::string_view, 21> names{
      "LoadingProgress", "CameraFocus",   "GameExit",          "GameStateChange",
      "PlayerClickUp",   "PlayerClickDown", "ShowFlyCoin",     "DiamondChange",
      "GoldChange",      "SaveGame",      "UIFLyProxyOver",    "OfflineTimeGain",
      "ShowRate",        "CameraViewSizeChange", "CameraMove", "DayGoby",
      "RemoveAd",        "RefreshPurchView", "ADTimeChange",   "CameraAdaptChange",
      "BoostStateChange"};
};
