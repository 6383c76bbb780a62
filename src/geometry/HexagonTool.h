// Cell tools for a hexagonal layout of flat-topped cells in columns; every odd column (negative
// ones too) sits half a row higher. Cell size L is the centre-to-corner length. All operations
// are pure; returned lists are in a fixed order that callers rely on for tie-breaks.
#pragma once

#include "geometry/CellIndex.h"
#include "geometry/HexagonDir.h"

#include <glm/vec3.hpp>

#include <vector>

struct HexagonTool {
  static constexpr float Sin60 = 0.866025f;
  static constexpr float Sin30 = 0.5f;
  // Half-row shift of the odd columns.
  static constexpr float YIndexOffset = 0.5f;

  // Local centre of the cell; y is 0.
  static glm::vec3 Index2Vector3(CellIndex index, float GridLenght);
  // Column first, then the row within it; ties round to even.
  static CellIndex Vector32Index(glm::vec3 localPoint, float GridLenght);
  static bool isDual(int32_t num);

  static CellIndex getTopIndex(CellIndex index);
  static CellIndex getRightTopIndex(CellIndex index);
  static CellIndex getRightBottomIndex(CellIndex index);
  static CellIndex getBottomIndex(CellIndex index);
  static CellIndex getLeftBottomIndex(CellIndex index);
  static CellIndex getLeftTopIndex(CellIndex index);
  // Bot and every out-of-range value give the Bot neighbour.
  static CellIndex GetByDir(CellIndex index, HexagonDir dir);

  // Single-cell steps between the cells.
  static int32_t GetDistance(CellIndex from, CellIndex to);
  // The 6 * Radius cells at exactly Radius steps, starting at the Top of the TopRight corner's
  // walk and ending at that corner; [center] for 0, empty below 0.
  static std::vector<CellIndex> GetRing(CellIndex center, int32_t Radius);
  // Neighbouring cells from Start to End, both included, hugging the straight segment.
  static std::vector<CellIndex> GetLine(CellIndex Start, CellIndex End);
};
