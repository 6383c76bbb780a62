/*
 * Places square and hexagonal areas, and an art board that also keeps colours, in a scene and
 * checks how they convert, collect and drop cells. Each test gets its component from Make, whose
 * position and rotation decide where the cells lie in the world. The cells of an area are held in
 * Lattices, which is compared as an ordered vector, so the order of insertion counts as much as
 * the content. On the art board, Colors runs parallel to Lattices.
 */
#include "geometry/HexagonalArea.h"
#include "geometry/SquareArea.h"
#include "geometry/SquareArtBoard.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Cells = std::vector<CellIndex>;

class LatticeAreaTest : public FreshGameTest {
 protected:

  template <class T>
  T* Make(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    // The transform is set before the component is added, so the component never exists at the
    // default pose.
    gf::GameObject* object = gf::GameObject::Create("area");
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(eulerDegrees);
    return object->AddComponent<T>();
  }
};

TEST_F(LatticeAreaTest, CellPositionsGoThroughTheTransformAndBack) {
  auto* area = Make<SquareArea>({10.0f, 2.0f, 5.0f}, {0.0f, 90.0f, 0.0f});
  area->GridLenght = 2.0f;
  for (CellIndex c : {CellIndex{0, 0}, CellIndex{3, -1}, CellIndex{-2, 4}}) {
    SCOPED_TRACE(fmt::format("{0}", c));
    EXPECT_EQ(area->GetIndex(area->GetPos(c)), c);
  }
  // Turned a quarter about y, the area's local +x (columns) runs along world -z.
  const glm::vec3 p = area->GetPos({1, 0});
  // Cell {1, 0} is 1 * 2 = 2 units along local +x, so only z moves, from 5 to 3.
  EXPECT_NEAR(p.x, 10.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  EXPECT_NEAR(p.z, 3.0f, 1e-5f);
}

TEST_F(LatticeAreaTest, ListsStayFreeOfDuplicatesAndSwitchToggles) {
  auto* area = Make<SquareArea>({0.0f, 0.0f, 0.0f});
  area->AddLattice({1, 1});
  area->AddLattice({2, 1});
  // Adding a present cell again changes nothing: {1, 1} keeps its first place.
  area->AddLattice({1, 1});
  EXPECT_EQ(area->Lattices, (Cells{{1, 1}, {2, 1}}));
  // A switch removes a present cell and appends an absent one, so {1, 1} goes and {5, 5} lands at
  // the end.
  area->SwitchIndex(CellIndex{1, 1});
  area->SwitchIndex(CellIndex{5, 5});
  EXPECT_EQ(area->Lattices, (Cells{{2, 1}, {5, 5}}));
  area->RemoveLattice({9, 9});
  area->RemoveLattice({2, 1});
  EXPECT_EQ(area->Lattices, (Cells{{5, 5}}));
  area->ClearAll();
  EXPECT_TRUE(area->Lattices.empty());
}

TEST_F(LatticeAreaTest, SwitchByWorldPointUsesTheAreasOwnHeight) {
  // Tilted about x, a point's height would change its row if it were not replaced.
  auto* area = Make<SquareArea>({0.0f, 1.0f, 0.0f}, {45.0f, 0.0f, 0.0f});
  const glm::vec3 onCell = area->GetPos({0, 0});
  // Kept as it is, a height of 30 lies 29 above the area's origin and would add about 29 * sin 45°
  // = 20.5 along the tilted local z.
  area->SwitchIndex(glm::vec3(onCell.x, 30.0f, onCell.z));
  EXPECT_EQ(area->Lattices, (Cells{{0, 0}}));
}

TEST_F(LatticeAreaTest, InEdgeIncludesTheBorder) {
  auto* area = Make<SquareArea>({1.0f, 0.0f, 2.0f});
  // The range is the full extent around the area's position: x runs from 1 - 2 = -1 to 3 and z
  // from 2 - 1 = 1 to 3. Height plays no part, as the point at y = 50 shows.
  area->range = {4.0f, 2.0f};
  EXPECT_TRUE(area->InEdge({3.0f, 50.0f, 3.0f}));
  EXPECT_TRUE(area->InEdge({-1.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(area->InEdge({3.01f, 0.0f, 2.0f}));
  EXPECT_FALSE(area->InEdge({1.0f, 0.0f, 0.99f}));
}

TEST_F(LatticeAreaTest, HexagonalFillAddsRingsUntilOneAddsNothing) {
  auto* area = Make<HexagonalArea>({0.0f, 0.0f, 0.0f});
  area->range = {4.0f, 6.0f};
  area->ReSetLattices_2Dict();
  // Ring 1 fits whole; of ring 2 only the cells of columns -1 and 1 with |z| <= 3.
  EXPECT_EQ(area->Lattices, (Cells{{0, 0},
                                   {0, 1},
                                   {-1, 0},
                                   {-1, -1},
                                   {0, -1},
                                   {1, -1},
                                   {1, 0},
                                   {1, 1},
                                   {-1, 1},
                                   {-1, -2},
                                   {1, -2}}));
  // A whole second ring would have 12 cells; the area gives back just the four that the fill
  // holds, which makes 1 + 6 + 4 = 11 in Lattices.
  EXPECT_EQ(area->GetRing({0, 0}, 2), (Cells{{1, 1}, {-1, 1}, {-1, -2}, {1, -2}}));
  // The centre counts as part of its surroundings, and neighbours outside the fill, such as {1,
  // 2}, are left out.
  EXPECT_EQ(area->GetAround({1, 1}, 1), (Cells{{0, 1}, {1, 0}, {1, 1}}));

  // With no width only the origin cell is left, and the eleven earlier cells are replaced, not
  // added to.
  area->range = {0.0f, 6.0f};
  area->ReSetLattices_2Dict();
  EXPECT_EQ(area->Lattices, (Cells{{0, 0}}));
}

TEST_F(LatticeAreaTest, ArtBoardRepaintsAPresentCellAndRemovesBothEntries) {
  auto* board = Make<SquareArtBoard>({0.0f, 0.0f, 0.0f});
  board->AddLattice({1, 0}, 3);
  board->AddLattice({2, 0}, 4);
  // Repainting keeps the cell's place in the list and overwrites its colour there, 3 becoming 7.
  board->AddLattice({1, 0}, 7);
  EXPECT_EQ(board->Lattices, (Cells{{1, 0}, {2, 0}}));
  EXPECT_EQ(board->Colors, (std::vector<int32_t>{7, 4}));
  // The cell alone decides what is removed: the 0 passed here differs from the stored colour 7,
  // yet both entries go. An absent cell leaves the two lists as they were.
  board->RemoveLattice({1, 0}, 0);
  board->RemoveLattice({8, 8}, 0);
  EXPECT_EQ(board->Lattices, (Cells{{2, 0}}));
  EXPECT_EQ(board->Colors, (std::vector<int32_t>{4}));
}

}  // namespace
