// Cell tools for a square layout: centres at (L·x, 0, L·y) in the layout's local space. All
// operations are pure; returned lists are in a fixed order that callers rely on for tie-breaks.
#pragma once

#include "geometry/CellIndex.h"
#include "geometry/SquareDir.h"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

struct SquareTool {
  // Local centre of the cell; y is 0.
  static glm::vec3 Index2Vector3(CellIndex index, float GridLenght);
  // round(x / L), round(z / L) with ties to even; the height is ignored.
  static CellIndex Vector32Index(glm::vec3 localPoint, float GridLenght);

  static CellIndex getTopIndex(CellIndex index);
  static CellIndex getRightIndex(CellIndex index);
  static CellIndex getBottomIndex(CellIndex index);
  static CellIndex getLeftIndex(CellIndex index);
  static CellIndex getLeftTopIndex(CellIndex index);
  static CellIndex getRightTopIndex(CellIndex index);
  static CellIndex getLeftBotIndex(CellIndex index);
  static CellIndex getRightBotIndex(CellIndex index);
  // Bot and every out-of-range value give the Bot neighbour.
  static CellIndex GetByDir(CellIndex index, SquareDir Dir);

  // Manhattan distance.
  static int32_t GetDistance(CellIndex from, CellIndex to);
  // The 8 * Radius cells at Chebyshev distance Radius, from the top row's second cell from the
  // right round anticlockwise to the top-right corner; [center] for 0, empty below 0.
  static std::vector<CellIndex> GetRing(CellIndex center, int32_t Radius);
  // The side neighbours in the order Left, Right, Top, Bot (no heap: the board asks every frame).
  static std::array<CellIndex, 4> GetCross(CellIndex center);
};
