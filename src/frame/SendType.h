// The message kinds of the game bus (Send). Arguments of each kind, by position:
//   HasBuyOne: [0] int store slot, [1] GearStoneItem*    PlayClick: [0] glm::vec2 screen point
//   GearUpgradeInfoUp: [0] int world, [1] UpgradeInfo*   CyliderBeBallCollision: [0] int
//     cylinder order, [1] BallView*                      PropAdd: [0] int position, [1] PropType
//   PropRemove: [0] int position                          Merge: [0] BaseGearView*
//   GetProp: [0] PropType                                 SetCameraY: [0] float vertical shift
//   AreaUnlock: [0] int unlocked areas                    WorldUnlock: [0] int unlocked worlds
//   UnlockCylineder: [0] int world, [1] int layer         PurchaseFail: [0] std::string text
//   PurchaseSuccess: [0] std::string product, [1] int count
//   PurchaseRestoreResult, LogAddProp: [0] bool
// Every other kind carries no arguments.
#pragma once

#include "platform/EnumNames.h"

#include <cstdint>

enum class SendType : int32_t {
  SignChane = 0,
  GradeChange = 1,
  ExpChange = 2,
  ScoreChange = 3,
  SignDayChange = 4,
  TryUnLockItem = 5,
  UnLockItemSuccess = 6,
  UseItemChange = 7,
  TaskComplete = 8,
  TaskValueChange = 9,
  LangChange = 10,
  HasBuyOne = 11,
  PlayClick = 12,
  GearUpgradeInfoUp = 13,
  HideFlyReward = 14,
  CyliderBeBallCollision = 15,
  PropAdd = 16,
  PropRemove = 17,
  Merge = 18,
  GetProp = 19,
  SetCameraY = 20,
  AreaUnlock = 21,
  RecycleCoinUI = 22,
  WorldUnlock = 23,
  UnlockCylineder = 24,
  WorldChange = 25,
  ADTicketChange = 26,
  RefreshShopState = 27,
  PurchaseFail = 28,
  PurchaseSuccess = 29,
  PurchasePending = 30,
  PurchaseRestoreResult = 31,
  LogAddProp = 32,
};

template <>
struct gf::EnumNames<SendType> {
  static constexpr std::array<std::string_view, 33> names{
      "SignChane",      "GradeChange",       "ExpChange",
      "ScoreChange",    "SignDayChange",     "TryUnLockItem",
      "UnLockItemSuccess", "UseItemChange",  "TaskComplete",
      "TaskValueChange", "LangChange",       "HasBuyOne",
      "PlayClick",      "GearUpgradeInfoUp", "HideFlyReward",
      "CyliderBeBallCollision", "PropAdd",   "PropRemove",
      "Merge",          "GetProp",           "SetCameraY",
      "AreaUnlock",     "RecycleCoinUI",     "WorldUnlock",
      "UnlockCylineder", "WorldChange",      "ADTicketChange",
      "RefreshShopState", "PurchaseFail",    "PurchaseSuccess",
      "PurchasePending", "PurchaseRestoreResult", "LogAddProp"};
};
