#include "TowerModelsTest.h"

#include "platform/physics/BoxCollider.h"
#include "tower/CylinderShapeBlockData.h"
#include "tower/CylinderWorldInfoW1.h"
#include "tower/CylinderWorldInfoW2.h"
#include "tower/CylinderWorldInfoW3.h"
#include "tower/TowerShape.h"
#include "world/PileOfStones.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct TypeCase {
  int worldType;
  const CylinderLayout* layout;
};
const TypeCase kTypes[] = {
    {0, &CylinderWorldInfoW1::Layout},
    {1, &CylinderWorldInfoW3::Layout},
    {2, &CylinderWorldInfoW2::Layout},
};

// The layout's positions grouped into rows of equal height, top down.
std::vector<std::vector<glm::vec3>> Rows(const PileOfStones& layout) {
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
    ASSERT_GE(rows.size(), c.layout->UpGroup.size() + 2);
    int32_t total = 0;
    int32_t expected = 0;
    for (size_t layer = 1; layer <= rows.size(); ++layer) {
      SCOPED_TRACE(testing::Message() << "layer " << layer);
      EXPECT_FLOAT_EQ(rows[layer - 1].front().y, 2.0f - static_cast<float>(layer));
      total += static_cast<int32_t>(rows[layer - 1].size());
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
        const float shift = std::fmod(std::abs(rows[r][0].x - rows[r - 1][0].x), TowerShape::Spacing);
        EXPECT_NEAR(shift, 0.5f * TowerShape::Spacing, 1e-4f) << "row " << r;
      }
    }
    SetWorld(c.worldType);
    CylinderPosMgr::Instance().SetUp();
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

TEST_F(TowerModelsLayoutTest, EveryCylinderAndBumperStandsInsideItsLayersWallsWithRoomToPass) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(testing::Message() << "world type " << c.worldType);
    const auto rows = AreaRows(c.worldType);
    gf::GameObject* layers = Make(fmt::format("BallModule/ObjLayer_W{0}", c.worldType + 1).c_str());
    ASSERT_NE(layers, nullptr);
    for (size_t r = 0; r < rows.size(); ++r) {
      SCOPED_TRACE(testing::Message() << "layer " << r + 1);
      gf::GameObject* layer = layers->Find(fmt::format("layer_{0}", r + 1));
      ASSERT_NE(layer, nullptr);
      const auto* left = layer->Find("wallL")->GetComponent<gf::BoxCollider>();
      const auto* right = layer->Find("wallR")->GetComponent<gf::BoxCollider>();
      ASSERT_TRUE(left != nullptr && right != nullptr);
      const float inL = left->transform().position().x + 0.5f * left->size().x;
      const float inR = right->transform().position().x - 0.5f * right->size().x;
      // The walls span a ball's every depth.
      const float zFront = left->transform().position().z - 0.5f * left->size().z;
      const float zBack = left->transform().position().z + 0.5f * left->size().z;
      EXPECT_TRUE(zFront < -1.1f - 0.18f && zBack > 0.7f + 0.18f);
      for (const glm::vec3& p : rows[r]) {
        // Either side: a lane a ball passes (0.4), never one that could wedge it.
        EXPECT_GE(p.x - TowerShape::CylinderRadius - inL, 0.4f) << p.x;
        EXPECT_GE(inR - p.x - TowerShape::CylinderRadius, 0.4f) << p.x;
      }
      // Bumpers and the bumps on the walls, with their radii.
      std::vector<std::pair<glm::vec3, float>> round;
      for (gf::Transform* child : layer->transform().children()) {
        if (child->gameObject().name() == "Bumper") {
          round.emplace_back(child->position(), TowerShape::BumperRadius);
        }
      }
      for (const char* bump : {"wallL/bump", "wallR/bump"}) {
        if (gf::GameObject* b = layer->Find(bump)) {
          round.emplace_back(b->transform().position(), TowerShape::CylinderRadius);
        }
      }
      for (const auto& [b, radius] : round) {
        for (size_t other = (r == 0 ? 0 : r - 1); other < std::min(rows.size(), r + 2); ++other) {
          for (const glm::vec3& p : rows[other]) {
            const float gap = std::hypot(p.x - b.x, p.y - b.y) - radius - TowerShape::CylinderRadius;
            EXPECT_GE(gap, 0.38f) << "an obstacle at " << b.x << " against a rod at " << p.x;
          }
        }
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
  EXPECT_FALSE(layers->Find("layer_6")->activeSelf());
  // The arms of row 23 come with layer 23.
  EXPECT_FALSE(layers->Find("layer_23/ArmL")->activeInHierarchy());
  blocks->SetLayer(23);
  EXPECT_TRUE(layers->Find("layer_23/ArmL")->activeInHierarchy());
  // Walls keep coming for layers past the authored ones.
  const auto authored = static_cast<int>(TowerShape::Of(0).rows.size());
  EXPECT_NE(layers->Find(fmt::format("layer_{0}", authored + 20)), nullptr);
}

TEST_F(TowerModelsLayoutTest, PiecesCarryTheNamedChildrenTheViewsLookUp) {
  const char* const paths[] = {"BallModule/NewFloor", "item/Cylinder001", "item/coinCount",
                               "FX/fx_floorUnlock", "BallModule/ball/ball_01",
                               "BallModule/ball/ball_15", "BallModule/ball/ball_rainbow"};
  for (const char* path : paths) EXPECT_NE(Make(path), nullptr) << path;
  gf::GameObject* floor = Make("BallModule/NewFloor");
  for (const char* child : {"Canvas/btnUnlock", "Canvas/btnUnlock/txtCash", "Canvas/btnUnlock/unable"}) {
    EXPECT_NE(floor->Find(child), nullptr) << child;
  }
  EXPECT_NE(Make("item/Cylinder001")->Find("ScoreColumn"), nullptr);
}

}  // namespace
