/*
 * Checks the square grid arithmetic, which works on plain cell indices and needs no scene or
 * fixture. Points map to cells by dividing x and z by the cell size and rounding, and a cell's y
 * stands for the world's z. The ring tests pin the order of the cells as well as the set, since
 * GetRing returns a sequence with a fixed start and end.
 */
#include "geometry/SquareTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

using Cells = std::vector<CellIndex>;

TEST(SquareTool, CrossIsLeftRightTopBot) {
  const auto cross = SquareTool::GetCross({0, 0});
  EXPECT_EQ(Cells(cross.begin(), cross.end()), (Cells{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}));
}

TEST(SquareTool, PointToCellRoundsTiesToEvenAndIgnoresHeight) {
  struct Case {
    glm::vec3 point;
    float size;
    CellIndex cell;
  };
  // A tie goes to the even neighbour: 0.5 gives 0 but 1.5 gives 2, and 2.5 gives 2 but 3.5 gives
  // 4. With size 1.4 the point (4.2, 8.4) becomes 4.2 / 1.4 = 3 and 8.4 / 1.4 = 6.
  const Case cases[] = {
      {{0.5f, 0.0f, 1.5f}, 1.0f, {0, 2}},
      {{-2.5f, 7.0f, -0.5f}, 1.0f, {-2, 0}},
      {{2.5f, 0.0f, 3.5f}, 1.0f, {2, 4}},
      {{4.2f, 0.0f, 8.4f}, 1.4f, {3, 6}},
      {{1.0f, 0.0f, -1.0f}, 2.0f, {0, 0}},  // -0.5 and 0.5 both round to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("({0}, {1}, {2}) L={3}", c.point.x, c.point.y, c.point.z, c.size));
    EXPECT_EQ(SquareTool::Vector32Index(c.point, c.size), c.cell);
  }
  // The centre of {3, -2} is x = 4.2, z = -2.8, which must round back to the same cell despite
  // float error.
  const glm::vec3 centre = SquareTool::Index2Vector3({3, -2}, 1.4f);
  EXPECT_EQ(SquareTool::Vector32Index(centre, 1.4f), (CellIndex{3, -2}));
  EXPECT_EQ(centre.y, 0.0f);
}

TEST(SquareTool, NeighboursAndDirections) {
  const CellIndex c{2, 5};
  EXPECT_EQ(SquareTool::GetByDir(c, SquareDir::Top), (CellIndex{2, 6}));
  EXPECT_EQ(SquareTool::GetByDir(c, SquareDir::Right), (CellIndex{3, 5}));
  EXPECT_EQ(SquareTool::GetByDir(c, SquareDir::Bot), (CellIndex{2, 4}));
  EXPECT_EQ(SquareTool::GetByDir(c, SquareDir::Left), (CellIndex{1, 5}));
  // A value of -1 ends in the same cell as Bot.
  EXPECT_EQ(SquareTool::GetByDir(c, static_cast<SquareDir>(-1)), (CellIndex{2, 4}));
  EXPECT_EQ(SquareTool::getLeftTopIndex(c), (CellIndex{1, 6}));
  EXPECT_EQ(SquareTool::getRightBotIndex(c), (CellIndex{3, 4}));
  // Distance is counted in steps along the axes: |2 + 1| + |5 - 7| = 3 + 2 = 5. The rings below
  // use the larger of the two differences instead.
  EXPECT_EQ(SquareTool::GetDistance(c, {-1, 7}), 5);
}

TEST(SquareTool, RingOfOneGoesFromTopAnticlockwiseToTopRight) {
  EXPECT_EQ(SquareTool::GetRing({0, 0}, 1), (Cells{{0, 1},
                                                   {-1, 1},
                                                   {-1, 0},
                                                   {-1, -1},
                                                   {0, -1},
                                                   {1, -1},
                                                   {1, 0},
                                                   {1, 1}}));
  // Radius 0 is the centre itself, and a negative radius gives an empty list.
  EXPECT_EQ(SquareTool::GetRing({4, 4}, 0), (Cells{{4, 4}}));
  EXPECT_TRUE(SquareTool::GetRing({4, 4}, -2).empty());
}

TEST(SquareTool, WiderRingsHoldEveryCellAtThatChebyshevDistanceOnce) {
  const CellIndex c{2, -1};
  for (int32_t r = 2; r <= 4; ++r) {
    SCOPED_TRACE(r);
    const Cells ring = SquareTool::GetRing(c, r);
    // A ring is the difference of two squares, (2r + 1)² - (2r - 1)² = 8r, so 25 - 9 = 16 cells
    // for r = 2. The assert also keeps front and back below from being called on an empty vector.
    ASSERT_EQ(ring.size(), static_cast<size_t>(8 * r));
    // The right count, no duplicates and the right distance together prove that no cell of the
    // ring is missing.
    EXPECT_EQ(std::set<CellIndex>(ring.begin(), ring.end()).size(), ring.size());
    for (CellIndex cell : ring) {
      EXPECT_EQ(std::max(std::abs(cell.x - c.x), std::abs(cell.y - c.y)), r);
    }
    // The walk starts one cell left of the top right corner and ends on that corner: for r = 2
    // around {2, -1}, from {3, 1} to {4, 1}.
    EXPECT_EQ(ring.front(), (CellIndex{c.x + r - 1, c.y + r}));
    EXPECT_EQ(ring.back(), (CellIndex{c.x + r, c.y + r}));
  }
}

}  // namespace
