/*
 * Checks the authored tower layouts and the prefabs built around them, without dropping a ball.
 * Positions read from an area prefab are grouped into rows, and these rows are held against three
 * other sources: the running counts in the layout tables, the positions CylinderPosMgr gives
 * beyond the authored ones, and the geometry of TowerShape. The remaining tests set a layer count
 * on the world type 0 decoration and see which pieces show, then look up child objects by path.
 */
#include "TowerModelsTest.h"

#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "tower/CylinderShapeBlockData.h"
#include "tower/CylinderWorldInfoW1.h"
#include "tower/CylinderWorldInfoW2.h"
#include "tower/CylinderWorldInfoW3.h"
#include "tower/TowerShape.h"
#include "world/PileOfStones.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TypeCase {
  int worldType;
  const CylinderLayout* layout;
};
// The numbering crosses over: world type 1 takes the W3 table and type 2 the W2 table, while the
// area prefabs run straight, type + 1. Sorting these entries by name would hold each area against
// the wrong table.
const TypeCase kTypes[] = {
    {0, &CylinderWorldInfoW1::Layout},
    {1, &CylinderWorldInfoW3::Layout},
    {2, &CylinderWorldInfoW2::Layout},
};

// The layout's positions grouped into rows of equal height, top down.
std::vector<std::vector<glm::vec3>> Rows(const PileOfStones& layout) {
  // A row ends where the height changes from that of the row's first position, so this relies on
  // the layout listing its positions row by row. A row whose positions were not adjacent would
  // come out as two.
  std::vector<std::vector<glm::vec3>> rows;
  for (int32_t i = 0; i < layout.MaxNum(); ++i) {
    const glm::vec3 p = layout.GetPileWorldPos(i, glm::vec3(1.0f));
    if (rows.empty() || std::abs(rows.back().front().y - p.y) > 1e-4f) rows.emplace_back();
    rows.back().push_back(p);
  }
  return rows;
}

class TowerModelsLayoutTest : public TowerModelsTest {
 protected:
  // The checks here are EXPECT because ASSERT cannot be used in a function that returns a value. A
  // missing prefab or component gives an empty list.
  static std::vector<std::vector<glm::vec3>> AreaRows(int type) {
    gf::GameObject* area = Make(fmt::format("BallModule/BallAreaW{0}", type + 1).c_str());
    EXPECT_NE(area, nullptr);
    const auto* layout = area != nullptr ? area->GetComponent<PileOfStones>() : nullptr;
    EXPECT_NE(layout, nullptr);
    return layout != nullptr ? Rows(*layout) : std::vector<std::vector<glm::vec3>>{};
  }
};

TEST_F(TowerModelsLayoutTest, RunningTotalsPerLayerFollowTheTowerData) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(testing::Message() << "world type " << c.worldType);
    const auto rows = AreaRows(c.worldType);
    // A table of n entries needs n + 2 rows, since its first entry already covers three layers:
    // entry 5 of the type 0 table stands for eight.
    ASSERT_GE(rows.size(), c.layout->UpGroup.size() + 2);
    int32_t total = 0;
    int32_t expected = 0;
    for (size_t layer = 1; layer <= rows.size(); ++layer) {
      SCOPED_TRACE(testing::Message() << "layer " << layer);
      EXPECT_FLOAT_EQ(rows[layer - 1].front().y, 2.0f - static_cast<float>(layer));
      total += static_cast<int32_t>(rows[layer - 1].size());
      // The expected total starts from the default count at layer 3 and then advances through
      // NextCount alone, never from the counted total, so a wrong row cannot correct itself in
      // later layers. Layers 1 and 2 have no total to compare.
      if (layer == 3) expected = c.layout->DefaultCount();
      if (layer > 3) expected = c.layout->NextCount(expected);
      if (layer >= 3) {
        EXPECT_EQ(total, expected);
      }
    }
    // Every table entry is reached, the last one included.
    EXPECT_GE(total, c.layout->UpGroup.back());
    // The two rows every extra layer copies hold one extra layer each.
    EXPECT_EQ(static_cast<int32_t>(rows[rows.size() - 1].size()), c.layout->MaxAddPerTime);
    EXPECT_EQ(static_cast<int32_t>(rows[rows.size() - 2].size()), c.layout->MaxAddPerTime);
  }
}

TEST_F(TowerModelsLayoutTest, RowsAreStaggeredAndTheExtensionContinuesThePattern) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(testing::Message() << "world type " << c.worldType);
    const auto rows = AreaRows(c.worldType);
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t i = 1; i < rows[r].size(); ++i) {
        EXPECT_NEAR(rows[r][i].x - rows[r][i - 1].x, TowerShape::Spacing, 1e-4f);
      }
      // Neighbouring rows sit half a step apart: a ball through a gap meets the next row.
      if (r > 0) {
        // Rows may differ in length, so their first positions can be one and a half steps apart;
        // the remainder drops whole steps and leaves the half.
        const float shift = std::fmod(std::abs(rows[r][0].x - rows[r - 1][0].x), TowerShape::Spacing);
        EXPECT_NEAR(shift, 0.5f * TowerShape::Spacing, 1e-4f) << "row " << r;
      }
    }
    SetWorld(c.worldType);
    CylinderPosMgr::Instance().SetUp();
    // The number of authored positions, which is also the order index of the first position in the
    // extension.
    int32_t s = 0;
    for (const auto& row : rows) s += static_cast<int32_t>(row.size());
    const int32_t L = c.layout->MaxAddPerTime;
    const float lastY = rows.back().front().y;
    for (int32_t k = 0; k < 4 * L; ++k) {
      const glm::vec3 p = CylinderPosMgr::Instance().GetPos(s + k, c.worldType);
      const int32_t q = k / L;
      EXPECT_FLOAT_EQ(p.y, lastY - static_cast<float>(q + 1)) << "order " << s + k;
      // Two layers up is the same pattern.
      const auto& twoUp = rows[rows.size() - 2 + static_cast<size_t>(q % 2)];
      EXPECT_FLOAT_EQ(p.x, twoUp[static_cast<size_t>(k % L)].x) << "order " << s + k;
    }
  }
}

// A ball (0.36 across) must pass between any rod or bumper and the walls: a narrower pocket
// would hold it for good, since a push comes only when a contact begins.
TEST_F(TowerModelsLayoutTest, EveryRodAndBumperLeavesABallRoomToPassTheWalls) {
  const auto segmentDistance = [](glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    // Clamping keeps the nearest point on the segment rather than on its endless line. For two
    // equal points the small floor avoids dividing by zero and the distance is that to a.
    const float t = std::clamp(glm::dot(p - a, d) / std::max(glm::dot(d, d), 1e-9f), 0.0f, 1.0f);
    return glm::distance(p, a + t * d);
  };
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(testing::Message() << "world type " << c.worldType);
    const TowerShape& shape = TowerShape::Of(c.worldType);
    // Four layers past the authored rows are included, so the repeating pattern is checked against
    // the walls too.
    const int32_t layers = static_cast<int32_t>(shape.rows.size()) + 4;
    std::vector<std::pair<glm::vec2, float>> round;  // centre, radius
    std::vector<float> xs;
    for (int32_t row = 0; row < layers; ++row) {
      TowerShape::RowXs(row, shape.CountAt(row), xs);
      for (float x : xs) round.emplace_back(glm::vec2(x, TowerShape::RowY(row)), TowerShape::CylinderRadius);
    }
    for (const TowerObstacle& o : shape.obstacles) {
      if (o.kind == TowerObstacle::Kind::Bumper) {
        round.emplace_back(glm::vec2(shape.BumperX(o.row, o.side), TowerShape::RowY(o.row)), TowerShape::BumperRadius);
      }
    }
    for (float side : {-1.0f, 1.0f}) {
      const std::vector<glm::vec2> wall = shape.WallOutline(side, layers);
      // Multiplying by side makes the difference positive inside either wall: with a wall at -3
      // and a rod at -2, -1 * (-3 + 2) is 1. The row index is recovered from the height, which
      // works because rows are one unit apart.
      for (const auto& [p, radius] : round) {
        // Inside the walls.
        EXPECT_GT(side * (shape.WallX(static_cast<int32_t>(std::lround(TowerShape::FirstRowY - p.y)), side) - p.x), 0.0f);
        float nearest = 1e9f;
        for (size_t i = 1; i < wall.size(); ++i) nearest = std::min(nearest, segmentDistance(p, wall[i - 1], wall[i]));
        // What remains after the radius is the free gap; 0.4 leaves a ball 0.04 to spare.
        EXPECT_GE(nearest - radius, 0.4f) << "a rod at (" << p.x << ", " << p.y << ")";
      }
    }
  }
}

TEST_F(TowerModelsLayoutTest, LayerDecorationShowsFromItsLayerCount) {
  gf::GameObject* layers = Make("BallModule/ObjLayer_W1");
  ASSERT_NE(layers, nullptr);
  auto* blocks = layers->GetComponent<CylinderShapeBlockData>();
  ASSERT_NE(blocks, nullptr);
  blocks->SetLayer(5);
  EXPECT_TRUE(layers->Find("Funnel")->activeSelf());
  EXPECT_TRUE(layers->Find("layer_1")->activeSelf());
  EXPECT_TRUE(layers->Find("layer_5")->activeSelf());
  // Hidden layers must still be found by name, as they are switched off and not absent.
  EXPECT_FALSE(layers->Find("layer_6")->activeSelf());
  // The arms of row 23 come with layer 23.
  EXPECT_FALSE(layers->Find("layer_23/ArmL")->activeInHierarchy());
  blocks->SetLayer(23);
  // The arm is tested through its parents, because it is the layer object above it that is
  // switched.
  EXPECT_TRUE(layers->Find("layer_23/ArmL")->activeInHierarchy());
  // Walls keep coming for layers past the authored ones.
  const auto authored = static_cast<int>(TowerShape::Of(0).rows.size());
  EXPECT_NE(layers->Find(fmt::format("layer_{0}", authored + 20)), nullptr);
}

// The catch tray stands under the lowest layer shown, down as layers are bought and back up
// when fewer are shown (a world with a shorter tower).
TEST_F(TowerModelsLayoutTest, CatchTrayFollowsTheLowestShownLayer) {
  gf::GameObject* layers = Make("BallModule/ObjLayer_W1");
  ASSERT_NE(layers, nullptr);
  auto* blocks = layers->GetComponent<CylinderShapeBlockData>();
  gf::GameObject* foot = layers->Find("Foot");
  ASSERT_NE(foot, nullptr);
  // The order matters: the count grows, falls from 12 to 2 and grows again on the same object, so
  // a tray that only moved down would fail.
  for (const int32_t shown : {3, 4, 12, 2, 40}) {
    blocks->SetLayer(shown);
    gf::Scene::Get().Update(0.02f);
    EXPECT_FLOAT_EQ(foot->transform().localPosition().y,
                    TowerShape::RowY(shown - 1) - 0.5f * TowerShape::RowGap)
        << shown << " layers";
  }
}

TEST_F(TowerModelsLayoutTest, PiecesCarryTheNamedChildrenTheViewsLookUp) {
  const char* const paths[] = {"BallModule/NewFloor", "item/Cylinder001", "item/coinCount",
                               "FX/fx_floorUnlock", "BallModule/ball/ball_01",
                               "BallModule/ball/ball_15", "BallModule/ball/ball_rainbow"};
  for (const char* path : paths) EXPECT_NE(Make(path), nullptr) << path;
  gf::GameObject* floor = Make("BallModule/NewFloor");
  // These paths are plain strings, so renaming or moving a child in the prefab breaks the lookup
  // at run time and not at compile time.
  for (const char* child : {"Canvas/btnUnlock", "Canvas/btnUnlock/txtCash", "Canvas/btnUnlock/unable"}) {
    EXPECT_NE(floor->Find(child), nullptr) << child;
  }
  EXPECT_NE(Make("item/Cylinder001")->Find("ScoreColumn"), nullptr);
}

}  // namespace
