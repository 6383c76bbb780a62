// One world's board as saved: the gears placed on it, in placement order, and how many board
// areas the player has bought. Every change is written to the save at once.
#pragma once

#include "gears/GearInfo.h"
#include "geometry/CellIndex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GearWorldInfo {
 public:
  // {0} is the world index. (A leading underscore before a capital is reserved in C++.)
  static constexpr std::string_view SAVE_KEY = "World_{0}_SAVEKEY";
  static constexpr std::string_view SAVEAreaData_KEY = "World_AreaData_{0}_SAVEKEY";
  static constexpr int32_t MaxArea = 5;

  // Loads the world from the save; a damaged gear list reads as an empty board.
  explicit GearWorldInfo(int32_t WorldIndex);

  int32_t WorldIndex;
  // Shared with the live gear views and with a store offer that became a board gear.
  std::vector<std::shared_ptr<GearInfo>> gearInfos;
  int32_t HasUnlockGearArea = 0;  // highest open area: 0 ... MaxArea

  std::string Get_SAVE_KEY() const;
  std::string Get_AreaData_SAVE_KEY() const;

  void Save();
  void AddGearInfo(std::shared_ptr<GearInfo> gearInfo);
  // Removes every gear standing on posIndex, then saves.
  void RemoveGearInfo(CellIndex posIndex);
  void UnlockArea();
};
