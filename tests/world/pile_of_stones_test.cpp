/*
 * Checks how a board layout component loaded from JSON answers questions about its cells and
 * copies a template onto them. The fixture makes one small board description; tests adjust that
 * JSON where needed, build it through the template library and query the component that comes
 * back. Expected positions add the object's position (1, 2, 0) to a placement's local offset.
 * Derived fixtures hang a mask component below the board or register a template for Rebuild. A log
 * capture is opened before the call whose message is checked.
 */
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "support/FreshGameTest.h"
#include "world/PileOfStones_Square.h"
#include "world/PileOfStones_SquareColorMask.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

class PileOfStonesTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    RegisterWorldComponents();
  }

  // A three-cell board standing upright (grid in local x-y) at (1, 2, 0), cells 2 apart.
  static json Board(const char* plane = "Z") {
    // nlohmann turns a braced list into an object when each entry is a pair led by a string, and
    // into an array otherwise. The extra braces around a component or placement are what make a
    // list of objects.
    return json{{"name", "Board"},
                {"position", {1.0, 2.0, 0.0}},
                {"components",
                 {{{"type", "PileOfStones_Square"},
                   {"OriPos", {0.0, 0.0, 0.0}},
                   {"GridLenght", 2.0},
                   {"plane", plane},
                   {"TranDatas",
                    {{{"Name", "a"}, {"LocalPos", {0.0, 0.0, 0.0}}},
                     {{"Name", "b"}, {"LocalPos", {2.0, 0.0, 0.0}}},
                     {{"Name", "c"}, {"LocalPos", {2.0, 2.0, 0.0}}, {"LocalScale", {2, 2, 2}}}}},
                   {"Index", {{{"x", 0}, {"y", 0}}, {{"x", 1}, {"y", 0}}, {{"x", 1}, {"y", 1}}}}}}}};
  }

  // The null parent leaves the board at the root, so the position in its JSON is also its world
  // position.
  static PileOfStones_Square* Build(const json& desc) {
    return gf::TemplateLibrary::Get().Build(desc, nullptr)->GetComponent<PileOfStones_Square>();
  }
};

TEST_F(PileOfStonesTest, PlacementsBecomeWorldPositionsAndClampPastTheEnd) {
  PileOfStones_Square* board = Build(Board());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->MaxNum(), 3);
  EXPECT_TRUE(board->HasData());
  EXPECT_EQ(board->GetPileWorldPos(1, glm::vec3(1.0f)), glm::vec3(3.0f, 2.0f, 0.0f));
  EXPECT_EQ(board->GetPileWorldPos(7, glm::vec3(1.0f)), glm::vec3(3.0f, 4.0f, 0.0f));
  // The vector scales the finished world position, not just the local offset: (3, 4, 0) * (1, 0.5,
  // 1) = (3, 2, 0). Scaling the offset alone would give (3, 3, 0).
  EXPECT_EQ(board->GetPileWorldPos(2, glm::vec3(1.0f, 0.5f, 1.0f)), glm::vec3(3.0f, 2.0f, 0.0f));
  EXPECT_EQ(board->GetTransData(9).Name, "c");
  EXPECT_EQ(board->GetTransData(2).LocalScale, glm::vec3(2.0f));
  EXPECT_EQ(board->Index2Pos({1, 1}), glm::vec3(3.0f, 4.0f, 0.0f));
  // A cell missing from Index gives the zero vector, not a position extrapolated from the grid,
  // which would be (11, 12, 0).
  EXPECT_EQ(board->Index2Pos({5, 5}), glm::vec3(0.0f));
}

TEST_F(PileOfStonesTest, WorldPointToCellReadsTheGridPlane) {
  struct Case {
    const char* plane;
    glm::vec3 world;  // the board sits at (1, 2, 0)
    CellIndex cell;
  };
  // Each expected cell is (world - board position) / 2 on the plane's two axes, then rounded. In
  // the fourth case (-3 - 1) / 2 = -2 and (0 - 2) / 2 = -1. Cells that Index does not list, such
  // as (2, 1), are returned as well.
  const Case cases[] = {
      {"Z", {3.0f, 4.0f, 0.0f}, {1, 1}},
      {"Z", {3.0f, 4.0f, -7.5f}, {1, 1}},  // depth does not matter in the x-y grid
      {"Z", {2.0f, 2.9f, 0.0f}, {0, 0}},   // half a cell rounds to even
      {"Z", {-3.0f, 0.0f, 0.0f}, {-2, -1}},
      {"Y", {5.0f, 9.0f, 2.0f}, {2, 1}},   // grid in x-z
      {"X", {1.0f, 6.0f, -4.0f}, {2, -2}},  // grid in y-z
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("plane {0} ({1}, {2}, {3})", c.plane, c.world.x, c.world.y, c.world.z));
    PileOfStones_Square* board = Build(Board(c.plane));
    EXPECT_EQ(board->WorldPos2Index(c.world), c.cell);
  }
}

TEST_F(PileOfStonesTest, ABadFieldWarnsAndKeepsItsDefaultWhileTheRestLoads) {
  struct Case {
    const char* key;
    json value;
    const char* warning;
    float gridLenght;
    PileOfStones_Plane plane;
  };
  // Board() sets length 2 and plane Z, so a length of 1 or plane X in a row is the component's own
  // default showing through.
  const Case cases[] = {
      {"GridLenght", "wide", "\"GridLenght\" has the wrong type", 1.0f, PileOfStones_Plane::Z},
      {"GridLenght", -2.0, "\"GridLenght\" must be positive", 1.0f, PileOfStones_Plane::Z},
      {"plane", "W", "\"plane\" has no choice \"W\"", 2.0f, PileOfStones_Plane::X},
      {"plane", "y", nullptr, 2.0f, PileOfStones_Plane::Y},  // names in any letter case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    gf::log::ScopedCapture log;
    json desc = Board();
    desc["components"][0][c.key] = c.value;
    PileOfStones_Square* board = Build(desc);
    ASSERT_NE(board, nullptr);
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(c.warning));
    }
    EXPECT_EQ(board->GridLenght, c.gridLenght);
    EXPECT_EQ(board->plane, c.plane);
    EXPECT_EQ(board->MaxNum(), 3) << "the other fields still load";
  }
}

TEST_F(PileOfStonesTest, UnreadablePlacementsLeaveAnEmptyLayoutThatFailsSafely) {
  gf::log::ScopedCapture log;
  json desc = Board();
  // With no placements there is no last entry to clamp to, so even index 0 gives the zero vector
  // and a warning, not the board's position.
  desc["components"][0]["TranDatas"] = "many";
  PileOfStones_Square* board = Build(desc);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(log.Contains("\"TranDatas\" has the wrong type"));
  EXPECT_FALSE(board->HasData());
  EXPECT_EQ(board->GetPileWorldPos(0, glm::vec3(1.0f)), glm::vec3(0.0f));
  EXPECT_TRUE(log.Contains("has no placements"));
}

class ColorMaskTest : public PileOfStonesTest {
 protected:
  // Selects and ColorMask pair up by position: cell (0, 0) gets 0 and (1, 0) gets 3. board_ stays
  // null until this has run.
  PileOfStones_SquareColorMask* Mask() {
    json desc = Board();
    desc["children"] = {{{"name", "Groups"},
                         {"children",
                          {{{"name", "GroupW1"},
                            {"components",
                             {{{"type", "PileOfStones_SquareColorMask"},
                               {"Selects", {{{"x", 0}, {"y", 0}}, {{"x", 1}, {"y", 0}}}},
                               {"ColorMask", {0, 3}}}}}}}}}};
    board_ = Build(desc);
    return board_->gameObject().Find("Groups/GroupW1")->GetComponent<PileOfStones_SquareColorMask>();
  }
  PileOfStones_Square* board_ = nullptr;
};

TEST_F(ColorMaskTest, GivesEachCellItsAreaAndMinusOneForAStranger) {
  PileOfStones_SquareColorMask* mask = Mask();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->Root(), board_);
  EXPECT_EQ(mask->GetColor({0, 0}), 0);
  EXPECT_EQ(mask->GetColor({1, 0}), 3);
  gf::log::ScopedCapture log;
  // Zero is a real value here, so an unknown cell is reported as -1, with a log line saying the
  // key does not exist.
  EXPECT_EQ(mask->GetColor({9, -9}), -1);
  EXPECT_TRUE(log.Contains("不存在Key:(9, -9)"));
}

TEST_F(ColorMaskTest, IsBuiltOnceAndKeepsTheFirstOfADuplicate) {
  PileOfStones_SquareColorMask* mask = Mask();
  // These entries are added after Build yet still count, because the table is made at the first
  // GetColor. The second (1, 0) is then dropped with a warning, so 3 stays and 5 is ignored.
  mask->Selects.push_back({1, 0});
  mask->ColorMask.push_back(5);
  gf::log::ScopedCapture log;
  EXPECT_EQ(mask->GetColor({1, 0}), 3);
  EXPECT_TRUE(log.Contains("listed twice"));
  mask->Selects.push_back({4, 4});
  mask->ColorMask.push_back(2);
  EXPECT_EQ(mask->GetColor({4, 4}), -1);  // not rebuilt after the first lookup
}

class RebuildTest : public PileOfStonesTest {
 protected:
  void SetUp() override {
    PileOfStonesTest::SetUp();
    gf::TemplateLibrary::Get().RegisterFactory(
        "Test/Peg", [](gf::Transform* parent) { return gf::GameObject::Create("Peg", parent); });
  }
};

TEST_F(RebuildTest, PlacesOneCopyPerPlacementUnderRoot) {
  json desc = Board();
  desc["components"][0]["Template"] = "Test/Peg";
  PileOfStones_Square* board = Build(desc);
  board->Rebuild();
  const gf::Transform& root = board->Root();
  ASSERT_EQ(root.childCount(), 3);
  EXPECT_EQ(root.GetChild(2)->localPosition(), glm::vec3(2.0f, 2.0f, 0.0f));
  EXPECT_EQ(root.GetChild(2)->localScale(), glm::vec3(2.0f));

  gf::log::ScopedCapture log;
  // The root already has children, so this call logs that no rebuild seems needed and adds
  // nothing; appending again would give 6.
  board->Rebuild();
  EXPECT_TRUE(log.Contains("孩子不为空，似乎不需要重建"));
  EXPECT_EQ(root.childCount(), 3);
}

TEST_F(RebuildTest, RefusesWithoutATemplate) {
  PileOfStones_Square* board = Build(Board());
  gf::log::ScopedCapture log;
  board->Rebuild();
  EXPECT_TRUE(log.Contains("没有预制体"));
  EXPECT_EQ(board->Root().childCount(), 0);
}

}  // namespace
