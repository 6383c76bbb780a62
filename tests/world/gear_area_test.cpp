/*
 * Loads the game board from its template and checks the geometry and colour areas that play
 * depends on. The first test takes each pile index to its cell and world position and back again.
 * The second reads the colour mask of each world type, which refers to the same board, and checks
 * that all areas occur and where the opening area lies.
 */
#include "geometry/SquareTool.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "support/FreshGameTest.h"
#include "world/PileOfStones_Square.h"
#include "world/PileOfStones_SquareColorMask.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The shipped board: 7 x 7 cells of size 1.4 in the plane z = 0, one colour mask per world type.
class GearAreaTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    RegisterWorldComponents();
    const gf::Template* t = gf::TemplateLibrary::Get().Find("GearModule/GearArea");
    ASSERT_NE(t, nullptr);
    object_ = t->Instantiate(nullptr);
    board_ = object_->GetComponent<PileOfStones_Square>();
    ASSERT_NE(board_, nullptr);
  }

  gf::GameObject* object_ = nullptr;
  PileOfStones_Square* board_ = nullptr;
};

TEST_F(GearAreaTest, HoldsEveryCellOnceAtItsPlaceInTheBoardPlane) {
  ASSERT_EQ(board_->MaxNum(), 49);
  ASSERT_EQ(board_->Index.size(), 49u);
  // The set drops duplicates, so 49 distinct cells, each within 0 to 6 on both axes as checked
  // below, can only be the whole 7 x 7 board.
  const std::set<CellIndex> cells(board_->Index.begin(), board_->Index.end());
  EXPECT_EQ(cells.size(), 49u);
  // Positions are compared relative to cell {0, 0}. Where the board itself lies is checked once at
  // the end: the x values of opposite corners cancel out, so the first column is at -4.2 and the
  // last at 4.2.
  const glm::vec3 origin = board_->Index2Pos({0, 0});
  for (int32_t i = 0; i < board_->MaxNum(); ++i) {
    const CellIndex c = board_->Index[static_cast<size_t>(i)];
    SCOPED_TRACE(fmt::format("{0}", c));
    EXPECT_GE(c.x, 0);
    EXPECT_LE(c.x, 6);
    EXPECT_GE(c.y, 0);
    EXPECT_LE(c.y, 6);
    const glm::vec3 p = board_->GetPileWorldPos(i, glm::vec3(1.0f));
    EXPECT_NEAR(p.x - origin.x, 1.4f * static_cast<float>(c.x), 1e-4f);
    EXPECT_NEAR(p.y - origin.y, 1.4f * static_cast<float>(c.y), 1e-4f);
    EXPECT_EQ(p.z, 0.0f);
    // The way back must give the same cell. Half a cell is 0.7, so the shift of 0.6 below stays
    // inside it, and the shift in z must make no difference.
    EXPECT_EQ(board_->WorldPos2Index(p), c);
    // A point 0.6 off the centre, well inside the cell, still finds it.
    EXPECT_EQ(board_->WorldPos2Index(p + glm::vec3(0.6f, -0.6f, -1.1f)), c);
  }
  // Centred over the tower, which hangs below with its first row at y = 1.
  EXPECT_NEAR(origin.x + board_->Index2Pos({6, 6}).x, 0.0f, 1e-4f);
  EXPECT_GT(origin.y, 1.0f);
}

TEST_F(GearAreaTest, EachWorldTypeGivesEveryCellAnAreaAndOpensAroundItsStartCell) {
  // Indexed by world type; the group names in the template count from 1, so type 0 is GroupW1.
  const CellIndex starts[] = {{2, 1}, {2, 1}, {3, 1}};
  for (int32_t type = 0; type < 3; ++type) {
    SCOPED_TRACE(type);
    const std::string path = fmt::format("Groups/GroupW{0}", type + 1);
    gf::GameObject* group = object_->Find(path);
    ASSERT_NE(group, nullptr);
    auto* mask = group->GetComponent<PileOfStones_SquareColorMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Root(), board_);
    int cellsPerArea[6] = {};
    for (CellIndex c : board_->Index) {
      const int32_t area = mask->GetColor(c);
      // Asserted, since the area is used as an index into six counters just below.
      ASSERT_GE(area, 0) << fmt::format("{0}", c);
      ASSERT_LE(area, 5) << fmt::format("{0}", c);
      ++cellsPerArea[area];
    }
    for (int area = 0; area < 6; ++area) EXPECT_GT(cellsPerArea[area], 0) << "area " << area;
    for (CellIndex c : SquareTool::GetCross(starts[type])) {
      EXPECT_EQ(mask->GetColor(c), 0) << fmt::format("{0}", c);
    }
    // Holds for all three types, although this cell is two columns away from the third type's
    // start cell {3, 1}.
    EXPECT_EQ(mask->GetColor({1, 1}), 0);
  }
}

}  // namespace
