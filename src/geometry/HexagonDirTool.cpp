/*
 * Finds the direction between two cells from their centres at cell size 1: (0, 0) to (1, 0) is 60
 * degrees, TopRight.
 */
#include "geometry/HexagonDirTool.h"

namespace {

float Row(CellIndex c) {
  return static_cast<float>(c.y) + (c.x % 2 != 0 ? HexagonTool::YIndexOffset : 0.0f);
}

}  // namespace

HexagonDir HexagonDirTool::CalDir(CellIndex ori, CellIndex to) {
  return OfVector(1.5f * static_cast<float>(to.x - ori.x),
                  2.0f * HexagonTool::Sin60 * (Row(to) - Row(ori)));
}
