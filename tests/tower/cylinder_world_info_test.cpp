/*
 * Checks what a single world remembers: its cylinder count, the price of the next layer and the
 * props on its cylinders. Saved values are read when a world is first used, so tests put a text or
 * count into the store before touching the world. New or repaired counts are written back, and an
 * added layer is saved and announced at once, while the prop list is written by SavePropInfos.
 */
#include "TowerTest.h"

#include "gears/Constant.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <string>

namespace {

using CylinderWorldInfoTest = TowerTest;

std::string CountKey(int world) { return fmt::format("HasCylineder_{0}_SAVE_KEY", world); }
std::string PropKey(int world) { return fmt::format("World_{0}_CylinderProp_SAVEKEY", world); }

// Adds layers until the tower of world has the given count.
void GrowTo(int world, int32_t count) {
  // Only counts on a layer boundary can be met exactly; the loop steps past others and the check
  // fails. AddCylineder only grows a tower, so cases for one world have to come in rising order.
  CylinderWorldInfo& info = CylinderWorldInfoMgr::Instance().GetCylinderWorldInfo(world);
  while (info.HasCylineder() < count) info.AddCylineder();
  ASSERT_EQ(info.HasCylineder(), count);
}

TEST_F(CylinderWorldInfoTest, NewTowerOfEachWorldTypeIsThreeLayersAndIsSaved) {
  // Types 1 and 2 both start at 11; their second layers tell the layouts apart.
  struct Case {
    int world;
    int32_t count;
    int32_t afterOneLayer;
  };
  // The type repeats every three worlds: world 10 has 10 % 3 = 1, like worlds 1 and 4.
  const Case cases[] = {{0, 9, 14}, {1, 11, 16}, {2, 11, 16},
                        {3, 9, 14}, {4, 11, 16}, {10, 11, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    EXPECT_EQ(World(c.world).HasCylineder(), c.count);
    EXPECT_EQ(World(c.world).TrueLayerNum(), 3);
    EXPECT_EQ(LocalSave::GetInt(CountKey(c.world)), c.count);
    World(c.world).AddCylineder();
    EXPECT_EQ(World(c.world).HasCylineder(), c.afterOneLayer);
  }
  World(1).AddCylineder();
  World(2).AddCylineder();
  EXPECT_EQ(World(1).HasCylineder(), 22);  // type 1 grows by the W3 layout
  EXPECT_EQ(World(2).HasCylineder(), 20);  // type 2 by the W2 layout
  EXPECT_EQ(&World(1), &Mgr().GetCylinderWorldInfo(1));
}

TEST_F(CylinderWorldInfoTest, AddedLayerIsSavedAnnouncedAndLogged) {
  gf::log::ScopedCapture log;
  World(3).AddCylineder();
  World(4).AddCylineder();
  World(5).AddCylineder();
  EXPECT_EQ(LocalSave::GetInt(CountKey(3)), 14);
  EXPECT_EQ(unlocks, (std::vector<std::pair<int, int>>{{3, 4}, {4, 4}, {5, 4}}));
  // The number in the log follows the layout, not the type used above: world 4 is type 1 but grows
  // by W3, so it logs 3.
  EXPECT_EQ(log.Count("世界类型1增加一层"), 1);
  EXPECT_EQ(log.Count("世界类型3增加一层"), 1);
  EXPECT_EQ(log.Count("世界类型2增加一层"), 1);
  Restart();
  EXPECT_EQ(World(3).HasCylineder(), 14);
}

TEST_F(CylinderWorldInfoTest, DamagedSavedCountIsRepairedAndWrittenBack) {
  // 360 lies between the last two table entries of its layout, 353 and 365, and so goes to 377
  // rather than 365.
  LocalSave::SetInt(CountKey(0), 360);
  LocalSave::SetInt(CountKey(2), 35);
  LocalSave::SetString(CountKey(3), "many");
  EXPECT_EQ(World(0).HasCylineder(), 377);
  EXPECT_EQ(World(2).HasCylineder(), 46);
  EXPECT_EQ(World(3).HasCylineder(), 9);
  EXPECT_EQ(LocalSave::GetInt(CountKey(0)), 377);
  EXPECT_EQ(LocalSave::GetInt(CountKey(2)), 46);
}

TEST_F(CylinderWorldInfoTest, ShownLayerNumberDropsByTwoAboveTen) {
  struct Case {
    int32_t count;
    int32_t trueLayers;
    int32_t shown;
  };
  // Ten layers show as 10, eleven as 9 and twelve as 10 again, so the shown number does not
  // identify a tower's height; TrueLayerNum does.
  const Case cases[] = {{58, 10, 10}, {66, 11, 9}, {77, 12, 10}, {365, 41, 39}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    GrowTo(0, c.count);
    EXPECT_EQ(World(0).TrueLayerNum(), c.trueLayers);
    EXPECT_EQ(World(0).LayerNum(), c.shown);
  }
  EXPECT_EQ(unlocks.back(), (std::pair<int, int>{0, 39}));
}

TEST_F(CylinderWorldInfoTest, PriceFollowsTheLayerCountNotTheWorldType) {
  struct Case {
    int world;
    int32_t count;
    int32_t priceLevel;
  };
  // Equal layer counts share a price level whatever the cylinder count: 9 in world 0 and 11 in
  // world 1 are both three layers, level 9; 53 in world 1 and 46 in world 2 are both nine layers,
  // level 54.
  const Case cases[] = {
      {0, 9, 9},  {0, 14, 14}, {0, 24, 27}, {0, 77, 89}, {0, 89, 101}, {0, 365, 437},
      {1, 11, 9}, {1, 53, 54}, {1, 61, 65}, {1, 77, 89}, {2, 38, 44},  {2, 46, 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.world << ": " << c.count);
    GrowTo(c.world, c.count);
    EXPECT_EQ(World(c.world).BuyPrice(), Constant::GetCylinerPrice(c.priceLevel));
  }
  EXPECT_DOUBLE_EQ(Constant::GetCylinerPrice(9), static_cast<double>(1.2f) * 256 * 100);
}

TEST_F(CylinderWorldInfoTest, OneSlotPerCylinderAndCopiesOut) {
  CylinderWorldInfo& info = World(0);
  EXPECT_TRUE(info.AddProp(5, PropType::Split));
  EXPECT_FALSE(info.AddProp(5, PropType::Rainbow));
  EXPECT_TRUE(info.AddProp(7, PropType::Balloon));
  std::vector<CylinderPropInfo> copy = info.PropInfos();
  copy.clear();
  ASSERT_EQ(info.PropInfos().size(), 2u);
  EXPECT_EQ(info.PropInfos()[0].propType, PropType::Split);
  info.RemoveProp(5);
  info.RemoveProp(5);
  ASSERT_EQ(info.PropInfos().size(), 1u);
  EXPECT_EQ(info.PropInfos()[0].belong, 7);
}

TEST_F(CylinderWorldInfoTest, PropListIsSavedWithItsMemberNamesAndReadBack) {
  World(4).AddProp(5, PropType::Split);
  World(4).AddProp(0, PropType::NewGear);
  World(4).SavePropInfos();
  EXPECT_EQ(LocalSave::GetString(PropKey(4)),
            R"({"Infos":[{"propType":2,"belong":5},{"propType":7,"belong":0}]})");
  World(4).RemoveProp(5);
  World(4).RemoveProp(0);
  World(4).SavePropInfos();
  EXPECT_EQ(LocalSave::GetString(PropKey(4)), R"({"Infos":[]})");

  // Members are found by name: their order does not matter, and unknown ones such as x are
  // ignored.
  LocalSave::SetString(PropKey(4), R"({"belong":1,"Infos":[{"belong":3,"propType":4,"x":0}]})");
  Restart();
  ASSERT_EQ(World(4).PropInfos().size(), 1u);
  EXPECT_EQ(World(4).PropInfos()[0].propType, PropType::Rainbow);
  EXPECT_EQ(World(4).PropInfos()[0].belong, 3);
}

TEST_F(CylinderWorldInfoTest, BrokenPropListReadsAsEmptyAndStaysInTheStore) {
  struct Case {
    const char* text;
    const char* log;
    size_t kept;
  };
  // A missing or null list gives the message about a new list, text of the wrong form gives the
  // error one, and an unknown type costs only its own entry: 42 is dropped, 3 stays.
  const Case cases[] = {
      {"", "", 0},
      {"null", "反序列化World_1的齿轮信息失败，创建了一个新的列表", 0},
      {"{}", "反序列化World_1的齿轮信息失败，创建了一个新的列表", 0},
      {R"({"Infos":null})", "反序列化World_1的齿轮信息失败，创建了一个新的列表", 0},
      {R"({"Infos":[{"propType":2,)", "反序列化World_1的齿轮信息时出错: ", 0},
      {R"({"Infos":{"propType":2}})", "反序列化World_1的齿轮信息时出错: ", 0},
      {R"({"Infos":[{"propType":"Split","belong":1}]})", "反序列化World_1的齿轮信息时出错: ", 0},
      {R"([1,2])", "反序列化World_1的齿轮信息时出错: ", 0},
      {R"({"Infos":[{"propType":42,"belong":1},{"propType":3,"belong":2}]})", "unknown type 42", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Restart();
    LocalSave::SetString(PropKey(1), c.text);
    gf::log::ScopedCapture log;
    EXPECT_EQ(World(1).PropInfos().size(), c.kept);
    if (*c.log != '\0') {
      EXPECT_TRUE(log.Contains(c.log));
    }
    // Unlike a damaged count, a broken list is not written back by reading it.
    EXPECT_EQ(LocalSave::GetString(PropKey(1)), c.text);
  }
}

}  // namespace
