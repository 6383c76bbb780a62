/*
 * Compares the positions handed out for cylinder orders with an authored layout and with the rule
 * that extends it downwards. Each test selects a world and calls SetUp before it asks for
 * positions.
 */
#include "TowerViewTest.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

using towerstandins::Layout;
using towerstandins::PositionOf;

class CylinderPosMgrTest : public TowerViewTest {};

TEST_F(CylinderPosMgrTest, AuthoredOrdersStandAtTheirLayoutEntries) {
  SetWorld(0);
  CylinderPosMgr::Instance().SetUp();
  for (int order : {0, 11, 12, 200, 371}) {
    SCOPED_TRACE(order);
    EXPECT_EQ(CylinderPosMgr::Instance().GetPos(order), PositionOf(Layout{}, order));
  }
  EXPECT_EQ(CylinderPosMgr::Instance().GetPropPos(5), PositionOf(Layout{}, 5) + glm::vec3(0, 0, -0.7f));
}

// Past the layout the last two authored layers repeat, each extra layer one unit below the one
// before it.
TEST_F(CylinderPosMgrTest, ExtraLayersRepeatTheLastTwoOneUnitApart) {
  struct Case {
    int world;
    Layout layout;
    int extra;   // order − layout size
    int source;  // entry copied, counted back from the layout's end
    float down;
  };
  const Layout type0{};
  const Layout others{8, 20, 0.8f};
  // With two layers repeating, source = 2 × perRow − extra % (2 × perRow), and each repeat lies
  // two units lower. In the 12-wide layout extra 37 leaves 13, so the entry 11 from the end is
  // copied, and as this is the second repeat it goes 4 units down.
  const Case cases[] = {
      {0, type0, 0, 24, 2}, {0, type0, 5, 19, 2},  {0, type0, 12, 12, 2},
      {0, type0, 24, 24, 4}, {0, type0, 37, 11, 4}, {1, others, 0, 16, 2},
      {4, others, 8, 8, 2},  {2, others, 17, 15, 4}, {2, others, 40, 8, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world << " extra " << c.extra);
    SetWorld(c.world);
    CylinderPosMgr::Instance().SetUp();
    const int size = c.layout.perRow * c.layout.rows;
    const glm::vec3 expected =
        PositionOf(c.layout, size - c.source) - glm::vec3(0.0f, c.down, 0.0f);
    EXPECT_EQ(CylinderPosMgr::Instance().GetPos(size + c.extra, c.world), expected);
    // One unit below the last authored row per extra layer.
    const float lastRowY = PositionOf(c.layout, size - 1).y;
    const int perLayer = c.layout.perRow;
    EXPECT_FLOAT_EQ(expected.y, lastRowY - static_cast<float>(c.extra / perLayer + 1));
  }
}

TEST_F(CylinderPosMgrTest, WithoutALayoutPositionsAreZeroWithAnError) {
  gf::TemplateLibrary::Get().RegisterFactory("BallModule/BallAreaW1", towerstandins::MakeEmpty);
  gf::log::ScopedCapture log;
  SetWorld(0);
  CylinderPosMgr::Instance().SetUp();
  EXPECT_EQ(CylinderPosMgr::Instance().GetPos(3), glm::vec3(0.0f));
  EXPECT_TRUE(log.Contains("BallAreaW1 has no cylinder layout"));
  // The template library is shared by the whole process, so the layouts are registered again for
  // the tests that follow. The checks above use EXPECT, which does not leave the function, so this
  // line is reached.
  towerstandins::Register();
}

}  // namespace
