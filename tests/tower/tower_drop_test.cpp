#include "DropProbe.h"
#include "TowerModelsTest.h"

#include "frame/Send.h"
#include "tower/BallView.h"
#include "tower/CylinderWorldInfoW1.h"
#include "tower/CylinderWorldInfoW2.h"
#include "tower/CylinderWorldInfoW3.h"
#include "tower/TowerShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Headless drops through the shipped funnel and tower: every ball must meet a cylinder and
// leave the bottom; one that never does has found a ledge or a notch.
class TowerDropTest : public TowerModelsTest {
 protected:
  void SetUp() override {
    TowerModelsTest::SetUp();
    contacts.clear();
    Send::RegisterMsg(SendType::CyliderBeBallCollision, BroadcastCallBack::Of<&OnHit>());
  }

  struct Drop {
    glm::vec3 start;
    BallView* ball;
    float leftAt = -1.0f;  // seconds after the drop; −1 while still in the tower
    glm::vec3 last{0.0f};  // where it was last seen in the tower
  };

  // Drops one ball from the centre of every board column at every depth a ball travels at, and
  // one at the teleport point; runs until all have fallen below bottomY or maxSeconds pass.
  static std::vector<Drop> DropAll(float bottomY, float maxSeconds) {
    std::vector<Drop> drops;
    for (float z : {-1.1f, -0.7f, 0.0f}) {
      for (int column = 0; column < 7; ++column) {
        drops.push_back({{-4.2f + 1.4f * static_cast<float>(column), 4.0f, z}, nullptr});
      }
    }
    drops.push_back({{0.0f, 2.0f, 0.0f}, nullptr});
    for (Drop& d : drops) d.ball = Balls().AddBall(d.start, 1);
    float t = 0.0f;
    for (size_t left = 0; left < drops.size() && t < maxSeconds;) {
      Frame();
      t += gf::PhysicsWorld::kFixedStep;
      for (Drop& d : drops) {
        if (d.leftAt >= 0.0f || d.ball->trans() == nullptr) continue;
        d.last = d.ball->trans()->position();
        if (d.last.y < bottomY) {
          d.leftAt = t;
          ++left;
        }
      }
    }
    return drops;
  }

  static void ExpectAllPassed(const std::vector<Drop>& drops, int worldType, int32_t layers) {
    float widest = 0.0f;
    for (int32_t row = 0; row < layers; ++row) {
      widest = std::max(widest, TowerShape::Of(worldType).WallHalfWidth(row));
    }
    for (const Drop& d : drops) {
      SCOPED_TRACE(testing::Message() << "ball dropped at (" << d.start.x << ", " << d.start.y
                                      << ", " << d.start.z << ")");
      EXPECT_GE(d.leftAt, 0.0f) << "stuck at (" << d.last.x << ", " << d.last.y << ")";
      EXPECT_GT(contacts[d.ball], 0);
      // It kept its depth and left between the walls.
      EXPECT_FLOAT_EQ(d.last.z, d.start.z);
      EXPECT_LT(std::abs(d.last.x), widest);
    }
  }

  static inline std::map<BallView*, int> contacts;

 private:
  static void OnHit(const MsgArgs& objs) { ++contacts[objs[1].As<BallView*>()]; }
};

TEST_F(TowerDropTest, EveryColumnFeedsTheFirstLayersOfWorldTypeZero) {
  // Eight layers: the start rows and the first bumpers.
  World(0).SetHasCylineder(CylinderWorldInfoW1::UpGroup_W1[5]);
  StartTower(0);
  // The bottom of the lowest walls.
  const float bottom = TowerShape::RowY(7) - 0.5f;
  const auto drops = DropAll(bottom, 20.0f);
  ExpectAllPassed(drops, 0, 8);
}

TEST_F(TowerDropTest, WholeTowersOfEveryTypeLetEveryBallThrough) {
  struct Case {
    int world;
    int32_t cylinders;  // every authored layer and two extra ones
    int32_t layers;
  };
  const Case cases[] = {
      {0, CylinderWorldInfoW1::MaxCylineerW1 + 24, 43},
      {1, CylinderWorldInfoW3::MaxCylineerW3 + 16, 11},
      {2, CylinderWorldInfoW2::MaxCylineerW2 + 32, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world);
    World(c.world).SetHasCylineder(c.cylinders);
    ASSERT_EQ(World(c.world).TrueLayerNum(), c.layers);
    StartTower(c.world);
    const float bottom = TowerShape::RowY(c.layers - 1) - 0.5f;
    const auto drops = DropAll(bottom, 90.0f);
    ExpectAllPassed(drops, c.world % 3, c.layers);
    Balls().ClearAllBall();
    Views().SetOff();
  }
}

// Balls from every board cell, where a full ball gear there drops them, through towers of
// every type and several sizes: every ball leaves, none rests, each cell's balls touch two thirds
// of the rows on average, a ball is paid about once a row, and half the balls take less than
// 0.6 s a layer.
TEST(TowerDropProbeTest, EveryBallPassesQuicklyTouchingMostRowsAndIsPaidAboutOnceARow) {
  struct Tower {
    int32_t type;
    int32_t layers;
  };
  constexpr Tower kTowers[] = {{0, 3}, {0, 10}, {0, 20}, {0, 41}, {1, 3}, {1, 10},
                               {1, 20}, {1, 41}, {2, 3}, {2, 10}, {2, 20}, {2, 41}};
  for (const Tower& t : kTowers) {
    SCOPED_TRACE(testing::Message() << "world type " << t.type << ", " << t.layers << " layers");
    PrepareDropProbe();
    const DropProbeResult r = RunDropProbe({t.type, t.layers, 3, false});
    ASSERT_EQ(r.balls.size(), 48u * 3u);
    EXPECT_EQ(r.Stuck(), 0);
    EXPECT_LE(r.MaxRest(), 0.5f);
    EXPECT_GE(r.MinRowsFraction(), 2.0f / 3.0f - 1e-4f);
    EXPECT_GE(r.MeanContactsPerRow(), 1.0f);
    EXPECT_LE(r.MeanContactsPerRow(), 2.0f);
    EXPECT_LT(r.MedianTimePerLayer(), 0.6f);
  }
  PrepareDropProbe();
}

}  // namespace
