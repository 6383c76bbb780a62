/*
 * Checks the hexagon grid: cell centres, the way back from a point to a cell, neighbours,
 * distances, rings and lines. Columns are 1.5 cell sizes apart, and odd ones sit half a row
 * higher, so nearly every rule depends on the column's parity, also for negative columns. The
 * tests build on one another: neighbours are fixed by examples, distance is compared with walking
 * over them, and rings and lines are then measured with that distance.
 */
#include "geometry/HexagonTool.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

using Cells = std::vector<CellIndex>;

TEST(HexagonTool, CentreOfCellShiftsOddColumnsHalfARowUp) {
  struct Case {
    CellIndex cell;
    float size;
    glm::vec3 centre;
  };
  // x is 1.5 × size × column, and z is √3 × size × row, with half a row added for odd columns. For
  // {2, 1} at size 2 that gives 6 and 3.4641.
  const Case cases[] = {
      {{0, 0}, 1.0f, {0.0f, 0.0f, 0.0f}},
      {{-1, 0}, 1.0f, {-1.5f, 0.0f, 0.866025f}},
      {{1, -1}, 1.0f, {1.5f, 0.0f, -0.866025f}},
      {{2, 1}, 2.0f, {6.0f, 0.0f, 3.4641f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{0} L={1}", c.cell, c.size));
    const glm::vec3 p = HexagonTool::Index2Vector3(c.cell, c.size);
    EXPECT_FLOAT_EQ(p.x, c.centre.x);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(p.z, c.centre.z);
  }
}

// The column has to be settled first, since it decides whether half a row is taken off. At x =
// 1.5, z = 0 the column is 1 and the row 0 - 0.5 = -0.5, a tie that rounds to 0.
TEST(HexagonTool, PointToCellPicksColumnFirstAndRoundsTiesToEven) {
  struct Case {
    glm::vec3 point;
    CellIndex cell;
  };
  const Case cases[] = {
      {{1.5f, 0.0f, 0.0f}, {1, 0}},    // row -0.5 rounds to 0
      {{0.75f, 0.0f, 0.0f}, {0, 0}},   // column 0.5 rounds to 0
      {{2.25f, 0.0f, 0.0f}, {2, 0}},   // column 1.5 rounds to 2
      {{-1.5f, 9.0f, 0.866025f}, {-1, 0}},  // height ignored
      {{0.0f, 0.0f, -2.6f}, {0, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("({0}, {1}, {2})", c.point.x, c.point.y, c.point.z));
    EXPECT_EQ(HexagonTool::Vector32Index(c.point, 1.0f), c.cell);
  }
}

TEST(HexagonTool, EveryCentreMapsBackToItsCell) {
  // 1.4 has no exact float form, so the way back must also absorb small rounding errors.
  for (float size : {1.0f, 1.4f}) {
    for (int32_t x = -4; x <= 4; ++x) {
      for (int32_t y = -4; y <= 4; ++y) {
        const CellIndex cell{x, y};
        SCOPED_TRACE(fmt::format("{0} L={1}", cell, size));
        EXPECT_EQ(HexagonTool::Vector32Index(HexagonTool::Index2Vector3(cell, size), size), cell);
      }
    }
  }
}

TEST(HexagonTool, NeighboursFollowColumnParityAlsoForNegativeColumns) {
  struct Case {
    CellIndex cell;
    HexagonDir dir;
    CellIndex neighbour;
  };
  // From an odd column the side neighbours lie in the same row and the one above; from an even
  // column, in the same row and the one below. Column -1 is odd, but -1 % 2 is -1 in C++, so a
  // parity test against 1 would treat it as even.
  const Case cases[] = {
      {{-1, 0}, HexagonDir::Top, {-1, 1}},     {{-1, 0}, HexagonDir::TopRight, {0, 1}},
      {{-1, 0}, HexagonDir::BotRight, {0, 0}}, {{-1, 0}, HexagonDir::BotLeft, {-2, 0}},
      {{-1, 0}, HexagonDir::TopLeft, {-2, 1}}, {{2, 3}, HexagonDir::TopRight, {3, 3}},
      {{2, 3}, HexagonDir::BotRight, {3, 2}},  {{2, 3}, HexagonDir::Bot, {2, 2}},
      {{2, 3}, HexagonDir::BotLeft, {1, 2}},   {{2, 3}, HexagonDir::TopLeft, {1, 3}},
      {{2, 3}, static_cast<HexagonDir>(9), {2, 2}},  // out of range reads as Bot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{0} dir {1}", c.cell, static_cast<int>(c.dir)));
    EXPECT_EQ(HexagonTool::GetByDir(c.cell, c.dir), c.neighbour);
  }
  EXPECT_EQ(HexagonTool::getLeftTopIndex({-1, 0}), (CellIndex{-2, 1}));
  EXPECT_TRUE(HexagonTool::isDual(-2));
  EXPECT_FALSE(HexagonTool::isDual(-1));
}

TEST(HexagonTool, DistanceExamples) {
  struct Case {
    CellIndex to;
    int32_t distance;
  };
  // From an even column the next column is reached in rows 0 and -1, so (1, 1) and (1, -2) need a
  // second step. For (2, 2), two steps sideways climb one row at most, and a third step up is
  // needed.
  const Case cases[] = {{{1, 0}, 1}, {{1, -1}, 1}, {{1, 1}, 2}, {{1, -2}, 2},
                        {{2, 2}, 3}, {{3, 0}, 3}, {{0, 0}, 0}, {{0, -4}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{0}", c.to));
    EXPECT_EQ(HexagonTool::GetDistance({0, 0}, c.to), c.distance);
    // Swapping the ends turns the walk around, with the parity of the other column as its start.
    EXPECT_EQ(HexagonTool::GetDistance(c.to, {0, 0}), c.distance);
  }
}

// Breadth-first steps over the neighbour rules, the ground truth for the closed form.
std::unordered_map<CellIndex, int32_t> StepsFrom(CellIndex start, int32_t maxSteps) {
  // Doubles as the set of visited cells: a cell enters with its first step count, which is the
  // shortest because the queue hands cells out in order of distance.
  std::unordered_map<CellIndex, int32_t> steps{{start, 0}};
  std::deque<CellIndex> open{start};
  while (!open.empty()) {
    // A copy, since pop_front destroys the element in the queue.
    const CellIndex c = open.front();
    open.pop_front();
    // Cells at the limit stay in the result but are not expanded, so the walk ends on a grid that
    // has no border.
    if (steps[c] == maxSteps) continue;
    for (int32_t d = 0; d < 6; ++d) {
      const CellIndex n = HexagonTool::GetByDir(c, static_cast<HexagonDir>(d));
      // emplace refuses a cell that is already known, which keeps its smaller count and stops the
      // walk from going round in circles.
      if (steps.emplace(n, steps[c] + 1).second) open.push_back(n);
    }
  }
  return steps;
}

TEST(HexagonTool, DistanceMatchesWalkingTheNeighbours) {
  for (CellIndex start : {CellIndex{0, 0}, CellIndex{1, 0}, CellIndex{-3, 2}, CellIndex{4, -5}}) {
    // Within 7 steps lie 1 + 3 × 7 × 8 = 169 cells, so both parities and negative columns are
    // covered from each start.
    for (const auto& [cell, steps] : StepsFrom(start, 7)) {
      SCOPED_TRACE(fmt::format("{0} -> {1}", start, cell));
      EXPECT_EQ(HexagonTool::GetDistance(start, cell), steps);
    }
  }
}

// The order is Top, TopLeft, BotLeft, Bot, BotRight, TopRight, and it is the same from an odd
// centre although the cells' rows differ. Radius 0 is the centre alone, and a negative radius
// gives nothing.
TEST(HexagonTool, RingOfOneStartsAtTopAndGoesAnticlockwise) {
  EXPECT_EQ(HexagonTool::GetRing({0, 0}, 1),
            (Cells{{0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}}));
  EXPECT_EQ(HexagonTool::GetRing({1, 0}, 1),
            (Cells{{1, 1}, {0, 1}, {0, 0}, {1, -1}, {2, 0}, {2, 1}}));
  EXPECT_EQ(HexagonTool::GetRing({3, 4}, 0), (Cells{{3, 4}}));
  EXPECT_TRUE(HexagonTool::GetRing({3, 4}, -1).empty());
}

TEST(HexagonTool, RingHoldsEachCellAtExactlyThatDistanceOnceAndEndsAtTheTopRightCorner) {
  for (CellIndex center : {CellIndex{0, 0}, CellIndex{-1, 2}, CellIndex{3, -1}}) {
    for (int32_t r = 1; r <= 4; ++r) {
      SCOPED_TRACE(fmt::format("{0} R={1}", center, r));
      const Cells ring = HexagonTool::GetRing(center, r);
      // A ring has six sides of r cells. Together with the check for duplicates and the distance
      // of each cell, the count proves that no cell of the ring is left out.
      ASSERT_EQ(ring.size(), static_cast<size_t>(6 * r));
      EXPECT_EQ(std::set<CellIndex>(ring.begin(), ring.end()).size(), ring.size());
      for (CellIndex c : ring) EXPECT_EQ(HexagonTool::GetDistance(center, c), r);
      // The corner is found on its own, by going up and to the right r times, so the ring's end is
      // not checked against itself.
      CellIndex corner = center;
      for (int32_t i = 0; i < r; ++i) corner = HexagonTool::getRightTopIndex(corner);
      EXPECT_EQ(ring.back(), corner);
    }
  }
}

TEST(HexagonTool, LineBreaksTiesByTheSegmentThenByRingOrder) {
  EXPECT_EQ(HexagonTool::GetLine({2, 2}, {2, 2}), (Cells{{2, 2}}));
  // (1, -1) and (1, 0) lie equally close to the segment; BotRight comes first in the ring.
  EXPECT_EQ(HexagonTool::GetLine({0, 0}, {2, 0}), (Cells{{0, 0}, {1, -1}, {2, 0}}));
  EXPECT_EQ(HexagonTool::GetLine({0, 0}, {0, -3}), (Cells{{0, 0}, {0, -1}, {0, -2}, {0, -3}}));
}

TEST(HexagonTool, LineIsAChainOfNeighboursAsShortAsTheDistance) {
  const CellIndex start{-2, 1};
  for (CellIndex end : {CellIndex{3, -2}, CellIndex{-5, 4}, CellIndex{1, 5}, CellIndex{-2, -3}}) {
    SCOPED_TRACE(fmt::format("{0} -> {1}", start, end));
    const Cells line = HexagonTool::GetLine(start, end);
    // Both ends are included, hence the one extra. This size, along with neighbouring cells being
    // one step apart, makes the line a shortest path; asserting it first also keeps front and back
    // from being called on an empty list.
    ASSERT_EQ(line.size(), static_cast<size_t>(HexagonTool::GetDistance(start, end) + 1));
    EXPECT_EQ(line.front(), start);
    EXPECT_EQ(line.back(), end);
    for (size_t i = 1; i < line.size(); ++i) {
      EXPECT_EQ(HexagonTool::GetDistance(line[i - 1], line[i]), 1);
    }
  }
}

}  // namespace
