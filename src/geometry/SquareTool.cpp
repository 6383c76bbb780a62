/*
 * Maps between cells and local points, and finds neighbours, distances and rings by integer
 * offsets alone. Top raises the cell's y, which is local z, and Right raises x; the other steps
 * and GetRing build on that convention.
 */
#include "geometry/SquareTool.h"

#include "geometry/AreaTool.h"

#include <cstdlib>

glm::vec3 SquareTool::Index2Vector3(CellIndex index, float GridLenght) {
  return {GridLenght * static_cast<float>(index.x), 0.0f,
          GridLenght * static_cast<float>(index.y)};
}

CellIndex SquareTool::Vector32Index(glm::vec3 localPoint, float GridLenght) {
  // With a cell length of 2, x = 4.9 gives 2.45 and so cell 2, whose centre is at 4. The length
  // must not be zero, as it divides.
  return {AreaTool::RoundToInt(localPoint.x / GridLenght),
          AreaTool::RoundToInt(localPoint.z / GridLenght)};
}

CellIndex SquareTool::getTopIndex(CellIndex i) { return {i.x, i.y + 1}; }
CellIndex SquareTool::getRightIndex(CellIndex i) { return {i.x + 1, i.y}; }
CellIndex SquareTool::getBottomIndex(CellIndex i) { return {i.x, i.y - 1}; }
CellIndex SquareTool::getLeftIndex(CellIndex i) { return {i.x - 1, i.y}; }
CellIndex SquareTool::getLeftTopIndex(CellIndex i) { return {i.x - 1, i.y + 1}; }
CellIndex SquareTool::getRightTopIndex(CellIndex i) { return {i.x + 1, i.y + 1}; }
CellIndex SquareTool::getLeftBotIndex(CellIndex i) { return {i.x - 1, i.y - 1}; }
CellIndex SquareTool::getRightBotIndex(CellIndex i) { return {i.x + 1, i.y - 1}; }

CellIndex SquareTool::GetByDir(CellIndex index, SquareDir Dir) {
  // Switches on the number because None and Left share 3, so None also steps left.
  switch (static_cast<int32_t>(Dir)) {
    case 0: return getTopIndex(index);
    case 1: return getRightIndex(index);
    case 3: return getLeftIndex(index);
    default: return getBottomIndex(index);
  }
}

int32_t SquareTool::GetDistance(CellIndex from, CellIndex to) {
  // From (0, 0) to (2, -1) this gives 2 + 1 = 3, since a diagonal step counts as two.
  return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

std::vector<CellIndex> SquareTool::GetRing(CellIndex center, int32_t Radius) {
  if (Radius < 0) return {};
  if (Radius == 0) return {center};
  const int32_t cx = center.x;
  const int32_t cy = center.y;
  const int32_t r = Radius;
  std::vector<CellIndex> ring;
  ring.reserve(static_cast<size_t>(8 * r));
  // Each side has 2r cells: it starts one past the previous corner and ends on its own, so no
  // corner appears twice. Radius 1 round (0, 0) gives (0,1) (-1,1), (-1,0) (-1,-1), (0,-1) (1,-1),
  // (1,0) (1,1).
  for (int32_t x = cx + r - 1; x >= cx - r; --x) ring.push_back({x, cy + r});
  for (int32_t y = cy + r - 1; y >= cy - r; --y) ring.push_back({cx - r, y});
  for (int32_t x = cx - r + 1; x <= cx + r; ++x) ring.push_back({x, cy - r});
  for (int32_t y = cy - r + 1; y <= cy + r; ++y) ring.push_back({cx + r, y});
  return ring;
}

std::array<CellIndex, 4> SquareTool::GetCross(CellIndex c) {
  return {getLeftIndex(c), getRightIndex(c), getTopIndex(c), getBottomIndex(c)};
}
