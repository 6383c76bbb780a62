// The board's cells: where each cell stands in the world, which area of the current world type
// each cell belongs to, and which cells are open for gears. Built from the authored layout
// "GearModule/GearArea" at start-up.
#pragma once

#include "frame/Singleton.h"
#include "geometry/CellIndex.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

class PileOfStones_Square;
class PileOfStones_SquareColorMask;

class GearPosMgr : public Singleton<GearPosMgr> {
 public:
  // Gear models stand this far in front of the board (towards the camera, −z).
  static constexpr float ModelDepth = 1.1f;

  // Takes the layout from the object pool and records the world position of every cell.
  void Init();
  // Drops the open-cell cache (leaving the playing state).
  void SetOff() { logUnlockAreaIndex = -1; }

  // The start cell of the current world: (3, 1) in worlds of type 2, else (2, 1).
  CellIndex Center() const;
  static CellIndex CenterOfType(int32_t worldType);
  // The current world's highest open area.
  int32_t HasUnlockArea() const;

  CellIndex GetIndex(glm::vec3 worldPos) const;
  // Where a gear on the cell stands; the origin for a cell the layout does not hold.
  glm::vec3 Index2Pos(CellIndex index) const;
  // Open cells: area 0, then 1, ... up to HasUnlockArea, each in layout order; never the start.
  const std::vector<CellIndex>& AllUnlockPosIndex(int32_t WorldIndex);
  bool ContainPos(CellIndex index, int32_t WorldIndex);
  // −1 (with the mask's error) for a cell the mask does not know.
  int32_t GetAreaIndex(CellIndex index, int32_t WorldIndex);

  PileOfStones_Square* pileOfStones_Square = nullptr;
  std::unordered_map<CellIndex, glm::vec3> pos;  // cell centre in the board plane
  std::map<int32_t, std::map<int32_t, std::vector<CellIndex>>> GroupIndex_DifferendWorld;
  std::map<int32_t, PileOfStones_SquareColorMask*> colorMask_DifferendWorld;
  int32_t logUnlockAreaIndex = -1;  // the area count the cache was built for; −1: none
  std::vector<CellIndex> HasUnlockAreaListCache;

 private:
  // False when the world type has no colour mask (the error is logged once).
  bool CheckWorldDataInit(int32_t WorldIndex);

  int32_t logWorldType_ = -1;  // the cache also belongs to one world type
};
