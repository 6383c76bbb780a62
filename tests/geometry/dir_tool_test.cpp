/*
 * Checks the number helpers of AreaTool and the direction helpers for hexagon and square grids.
 * Directions are numbered clockwise from Top, in steps of 60 degrees for hexagons and 90 for
 * squares, so rotating, reversing and turning an angle into a direction are sums on that number.
 * The cell positions come from HexagonTool and SquareTool, which the direction tests use to check
 * that both sides agree.
 */
#include "geometry/AreaTool.h"
#include "geometry/HexagonDirTool.h"
#include "geometry/HexagonTool.h"
#include "geometry/SquareDirTool.h"
#include "geometry/SquareTool.h"

#include <gtest/gtest.h>

namespace {

TEST(AreaTool, ModCycleIsAlwaysInRange) {
  struct Case {
    int32_t value, group, expected;
  };
  // The C++ remainder keeps the sign of the value, so -7 % 6 is -1 and has to be lifted to 5. A
  // negative multiple must give 0 and not the group size: -4 in a group of 4.
  const Case cases[] = {{-1, 6, 5}, {6, 6, 0}, {-7, 6, 5}, {13, 4, 1}, {-4, 4, 0}, {3, 4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{0} mod {1}", c.value, c.group));
    EXPECT_EQ(AreaTool::GetModCycle(c.value, c.group), c.expected);
  }
}

TEST(AreaTool, DistanceToSegmentUsesTheNearestEndOutsideIt) {
  const glm::vec2 a{0.0f, 0.0f};
  const glm::vec2 b{4.0f, 0.0f};
  EXPECT_FLOAT_EQ(AreaTool::GetDistanceToLineSegment({2.0f, 3.0f}, a, b), 3.0f);
  // The point lies before a, so the distance is to that end: offsets of 3 and 4 give 5, where the
  // endless line would give 4.
  EXPECT_FLOAT_EQ(AreaTool::GetDistanceToLineSegment({-3.0f, 4.0f}, a, b), 5.0f);
  EXPECT_FLOAT_EQ(AreaTool::GetDistanceToLineSegment({7.0f, -4.0f}, a, b), 5.0f);
  // Both ends are the same point. The segment has no length to divide by, and the result is the
  // plain distance to that point.
  EXPECT_FLOAT_EQ(AreaTool::GetDistanceToLineSegment({3.0f, 4.0f}, a, a), 5.0f);
}

// Halves go to the even neighbour, unlike std::round, which would turn 0.5 into 1. The direction
// and cell lookups have cases that sit on such a half.
TEST(AreaTool, RoundsTiesToEven) {
  EXPECT_EQ(AreaTool::RoundToInt(0.5), 0);
  EXPECT_EQ(AreaTool::RoundToInt(1.5), 2);
  EXPECT_EQ(AreaTool::RoundToInt(-2.5), -2);
  EXPECT_EQ(AreaTool::RoundToInt(-2.6), -3);
}

// True turns clockwise, false the other way. More than a full turn wraps: Bot is 3, and 3 + 8 = 11
// leaves 5, TopLeft; for squares Left is 3, and 3 + 6 = 9 leaves 1, Right.
TEST(DirTool, RotateAndReverseWrap) {
  EXPECT_EQ(HexagonDirTool::HexagonDirRotate(HexagonDir::Top, false, 1), HexagonDir::TopLeft);
  EXPECT_EQ(HexagonDirTool::HexagonDirRotate(HexagonDir::TopLeft, true, 1), HexagonDir::Top);
  EXPECT_EQ(HexagonDirTool::HexagonDirRotate(HexagonDir::Bot, true, 8), HexagonDir::TopLeft);
  EXPECT_EQ(HexagonDirTool::HexagonDirReverse(HexagonDir::BotRight), HexagonDir::TopLeft);
  EXPECT_EQ(HexagonDirTool::HexagonDirReverse(HexagonDir::TopLeft), HexagonDir::BotRight);
  EXPECT_EQ(SquareDirTool::SquareDirReverse(SquareDir::Left), SquareDir::Right);
  EXPECT_EQ(SquareDirTool::SquareDirReverse(SquareDir::Bot), SquareDir::Top);
  EXPECT_EQ(SquareDirTool::SquareDirRotate(SquareDir::Top, false, 1), SquareDir::Left);
  EXPECT_EQ(SquareDirTool::SquareDirRotate(SquareDir::Left, true, 6), SquareDir::Right);
}

TEST(DirTool, DirectionToEachNeighbourIsThatDirection) {
  // The columns are even, odd and negative, because hexagon neighbours lie in different rows
  // depending on the column's parity.
  for (CellIndex c : {CellIndex{0, 0}, CellIndex{-1, 3}, CellIndex{5, -2}}) {
    for (int32_t d = 0; d < HexagonDirTool::DirNum; ++d) {
      const auto dir = static_cast<HexagonDir>(d);
      SCOPED_TRACE(fmt::format("hex {0} dir {1}", c, d));
      EXPECT_EQ(HexagonDirTool::CalDir(c, HexagonTool::GetByDir(c, dir)), dir);
    }
    for (int32_t d = 0; d < SquareDirTool::DirNum; ++d) {
      const auto dir = static_cast<SquareDir>(d);
      SCOPED_TRACE(fmt::format("square {0} dir {1}", c, d));
      EXPECT_EQ(SquareDirTool::CalDir(c, SquareTool::GetByDir(c, dir)), dir);
    }
  }
}

// The angle is taken between cell centres, clockwise from Top. Hexagon cell (-1, 2) is centred at
// (-1.5, 4.33), which is 340.9 degrees; divided by 60 that is 5.68, so it rounds to 6, one past
// the last direction.
TEST(DirTool, DirectionFromCellsWrapsToTop) {
  // About 341.6 degrees rounds to 4, which wraps to Top.
  EXPECT_EQ(SquareDirTool::CalDir({0, 0}, {-1, 3}), SquareDir::Top);
  // About 340.9 degrees rounds to 6, which wraps to Top.
  EXPECT_EQ(HexagonDirTool::CalDir({0, 0}, {-1, 2}), HexagonDir::Top);
  // A cell has no direction to itself; Top is the agreed answer.
  EXPECT_EQ(HexagonDirTool::CalDir({2, 2}, {2, 2}), HexagonDir::Top);
  EXPECT_EQ(SquareDirTool::CalDir({2, 2}, {2, 2}), SquareDir::Top);
}

TEST(DirTool, DirectionOfARotationIsNotWrapped) {
  struct Case {
    float eulerY;
    int32_t hex, square;
  };
  // 330 / 60 = 5.5 rounds to 6 and stays there, past the last hexagon direction. 150 / 60 = 2.5 is
  // a tie and goes to 2; -45 / 90 = -0.5 goes to 0. Callers that need a real direction have to
  // wrap the result themselves, and the comparison is made on integers for that reason.
  const Case cases[] = {{330.0f, 6, 4}, {150.0f, 2, 2}, {90.0f, 2, 1}, {-45.0f, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eulerY);
    EXPECT_EQ(static_cast<int32_t>(HexagonDirTool::CalDir(glm::vec3(0.0f, c.eulerY, 0.0f))), c.hex);
    EXPECT_EQ(static_cast<int32_t>(SquareDirTool::CalDir(glm::vec3(0.0f, c.eulerY, 0.0f))),
              c.square);
  }
}

TEST(DirTool, VectorsAnglesAndWalks) {
  const glm::vec3 right = SquareDirTool::GetVector3ByDir(SquareDir::Right);
  EXPECT_NEAR(right.x, 1.0f, 1e-6f);
  EXPECT_NEAR(right.z, 0.0f, 1e-6f);
  // BotRight is 120 degrees from the z axis: x = sin 120 = 0.866 and z = cos 120 = -0.5.
  const glm::vec3 botRight = HexagonDirTool::GetVector3ByDir(HexagonDir::BotRight);
  EXPECT_NEAR(botRight.x, 0.866025f, 1e-6f);
  EXPECT_NEAR(botRight.z, -0.5f, 1e-6f);
  EXPECT_EQ(HexagonDirTool::GetEulerAngles(HexagonDir::TopLeft), glm::vec3(0.0f, 300.0f, 0.0f));
  EXPECT_EQ(SquareDirTool::GetEulerAngles(SquareDir::Bot), glm::vec3(0.0f, 180.0f, 0.0f));
  // The walk goes step by step, as the row change depends on each column: (1, 0), (2, 1), (3, 1).
  EXPECT_EQ(HexagonDirTool::GetByDir({0, 0}, HexagonDir::TopRight, 3), (CellIndex{3, 1}));
  // A negative count takes no step at all; it does not walk backwards.
  EXPECT_EQ(HexagonDirTool::GetByDir({0, 0}, HexagonDir::TopRight, -2), (CellIndex{0, 0}));
  EXPECT_EQ(SquareDirTool::GetByDir({1, 1}, SquareDir::Left, 4), (CellIndex{-3, 1}));
  EXPECT_EQ(SquareDirTool::GetByDir({1, 1}, SquareDir::Left, 0), (CellIndex{1, 1}));
}

}  // namespace
