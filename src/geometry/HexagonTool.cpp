/*
 * Maps hexagonal cells to local points and back, steps between neighbours, counts steps and builds
 * rings and lines. The half-row lift of odd columns runs through all of it, so the neighbour
 * steps, the distance and the point conversions must agree on it. GetLine relies on the others: it
 * takes candidates from GetRing, ranks them by GetDistance and settles ties by their centres.
 */
#include "geometry/HexagonTool.h"

#include "geometry/AreaTool.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdlib>
#include <limits>

namespace {

// Compares with 0 and not 1, because -1 % 2 is -1 and negative odd columns must count as odd.
bool IsOdd(int32_t x) { return x % 2 != 0; }

// 1 in odd columns, 0 in even ones.
int32_t Shift(int32_t x) { return IsOdd(x) ? 1 : 0; }

float RowOffset(int32_t x) { return IsOdd(x) ? HexagonTool::YIndexOffset : 0.0f; }

// Size 1 is enough here, since GetLine only compares these distances with each other.
glm::vec2 PlanePoint(CellIndex c) {
  const glm::vec3 p = HexagonTool::Index2Vector3(c, 1.0f);
  return {p.x, p.z};
}

}  // namespace

glm::vec3 HexagonTool::Index2Vector3(CellIndex index, float GridLenght) {
  const float row = static_cast<float>(index.y) + RowOffset(index.x);
  return {1.5f * GridLenght * static_cast<float>(index.x), 0.0f, 2.0f * GridLenght * Sin60 * row};
}

CellIndex HexagonTool::Vector32Index(glm::vec3 localPoint, float GridLenght) {
  const float columnWidth = GridLenght * 0.5f + GridLenght;
  const int32_t x = AreaTool::RoundToInt(localPoint.x / columnWidth);
  float v = localPoint.z / (2.0f * GridLenght * Sin60);
  // The column has to be settled first, as its parity decides the shift. With size 1, the point x
  // = 1.5, z = 2.6 gives column 1 and v near 1.5, so the row is 1.
  if (IsOdd(x)) v -= YIndexOffset;
  return {x, AreaTool::RoundToInt(v)};
}

bool HexagonTool::isDual(int32_t num) { return num % 2 == 0; }

CellIndex HexagonTool::getTopIndex(CellIndex i) { return {i.x, i.y + 1}; }
// Going sideways from an odd column, the upper neighbour is one row number higher; from an even
// column it has the same row number.
CellIndex HexagonTool::getRightTopIndex(CellIndex i) { return {i.x + 1, i.y + Shift(i.x)}; }
CellIndex HexagonTool::getRightBottomIndex(CellIndex i) {
  return {i.x + 1, i.y + Shift(i.x) - 1};
}
CellIndex HexagonTool::getBottomIndex(CellIndex i) { return {i.x, i.y - 1}; }
CellIndex HexagonTool::getLeftBottomIndex(CellIndex i) { return {i.x - 1, i.y + Shift(i.x) - 1}; }
CellIndex HexagonTool::getLeftTopIndex(CellIndex i) { return {i.x - 1, i.y + Shift(i.x)}; }

CellIndex HexagonTool::GetByDir(CellIndex index, HexagonDir dir) {
  // The switch works on numbers because None and BotLeft share the value 4; both step to the
  // bottom left.
  switch (static_cast<int32_t>(dir)) {
    case 0: return getTopIndex(index);
    case 1: return getRightTopIndex(index);
    case 2: return getRightBottomIndex(index);
    case 4: return getLeftBottomIndex(index);
    case 5: return getLeftTopIndex(index);
    default: return getBottomIndex(index);
  }
}

int32_t HexagonTool::GetDistance(CellIndex from, CellIndex to) {
  const int32_t dx = std::abs(from.x - to.x);
  if (!IsOdd(from.x + to.x)) {
    // Each sideways step also covers half a row, so e counts the row gap in half rows. From (0, 0)
    // to (2, 3), dx is 2 and e is 6: two diagonal steps climb one row and two vertical steps
    // finish, 4 in all.
    const int32_t e = 2 * std::abs(from.y - to.y);
    return e >= dx ? dx + (e - dx) / 2 : dx;
  }
  const int32_t yo = IsOdd(from.x) ? from.y : to.y;
  const int32_t ye = IsOdd(from.x) ? to.y : from.y;
  // Between columns of different parity the gap is v plus half a row, and the final + 1 makes up
  // for that half. From (1, 0) to (0, 2), v is 1 and e is 2, giving 1 + 0 + 1 = 2 steps.
  const int32_t v = yo >= ye ? yo - ye : ye - yo - 1;
  const int32_t e = 2 * v;
  return e >= dx ? dx + (e - dx) / 2 + 1 : dx;
}

std::vector<CellIndex> HexagonTool::GetRing(CellIndex center, int32_t Radius) {
  if (Radius < 0) return {};
  if (Radius == 0) return {center};
  CellIndex cell = center;
  for (int32_t i = 0; i < Radius; ++i) cell = getRightTopIndex(cell);
  // From the top-right corner, each leg runs Radius steps to the next corner, counter-clockwise,
  // and the last one closes the ring. Another order of legs would leave the ring and change the
  // tie-breaks in GetLine.
  static constexpr std::array<HexagonDir, 6> legs{HexagonDir::TopLeft, HexagonDir::BotLeft,
                                                  HexagonDir::Bot,     HexagonDir::BotRight,
                                                  HexagonDir::TopRight, HexagonDir::Top};
  std::vector<CellIndex> ring;
  ring.reserve(static_cast<size_t>(6 * Radius));
  for (HexagonDir leg : legs) {
    for (int32_t i = 0; i < Radius; ++i) {
      cell = GetByDir(cell, leg);
      ring.push_back(cell);
    }
  }
  return ring;
}

std::vector<CellIndex> HexagonTool::GetLine(CellIndex Start, CellIndex End) {
  std::vector<CellIndex> line{Start};
  const glm::vec2 segmentStart = PlanePoint(Start);
  const glm::vec2 segmentEnd = PlanePoint(End);
  std::vector<CellIndex> closest;
  CellIndex current = Start;
  // Each pass moves one step closer to End, so the loop ends after GetDistance(Start, End) passes.
  while (current != End) {
    // Every cell has a neighbour one step closer to End, so closest is never empty.
    closest.clear();
    int32_t best = std::numeric_limits<int32_t>::max();
    for (CellIndex c : GetRing(current, 1)) {
      const int32_t d = GetDistance(c, End);
      if (d < best) {
        best = d;
        closest.clear();
      }
      if (d == best) closest.push_back(c);
    }
    CellIndex chosen = closest.front();
    float chosenOff = AreaTool::GetDistanceToLineSegment(PlanePoint(chosen), segmentStart,
                                                         segmentEnd);
    for (size_t i = 1; i < closest.size(); ++i) {
      const float off = AreaTool::GetDistanceToLineSegment(PlanePoint(closest[i]), segmentStart,
                                                           segmentEnd);
      // The strict comparison lets the earlier cell in ring order win a tie. From (0, 0) to (2,
      // 0), cells (1, -1) and (1, 0) are equally far from the segment, and (1, -1) is chosen.
      if (off < chosenOff) {
        chosen = closest[i];
        chosenOff = off;
      }
    }
    line.push_back(chosen);
    current = chosen;
  }
  return line;
}
