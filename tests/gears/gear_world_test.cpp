/*
 * Checks what is stored for each world, meaning its gears, unlocked areas and the world indexes,
 * and which board cells are open. Changes to a GearWorldInfo are written to LocalSave at once, so
 * the tests build a second object with the same index to see what was really saved. GearPosMgr
 * derives the open cells from the world's layout and its number of unlocked areas. Indexes and
 * counts read from damaged or outdated saves are brought into range.
 */
#include "GearTest.h"

#include "frame/Send.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

using GearWorldTest = GearTest;

// Compares the exact text because stored boards depend on it: renaming a field or renumbering
// GearType, where Ball is 1, would make existing saves unreadable or wrong.
TEST(GearInfoRecord, WritesAndReadsTheSavedListForm) {
  GearInfoList list;
  list.gearInfos.emplace_back(GearType::Ball, 3);
  list.gearInfos.back().SetNewPosIndex({2, 5});
  const std::string text = WriteRecord(list);
  EXPECT_EQ(text, R"({"gearInfos":[{"GearType":1,"LV":3,"PosIndex":{"x":2,"y":5}}]})");

  std::string problem;
  const auto back = ParseRecord<GearInfoList>(text, problem);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->gearInfos.size(), 1u);
  EXPECT_EQ(back->gearInfos[0].GearType, GearType::Ball);
  EXPECT_EQ(back->gearInfos[0].LV, 3);
  EXPECT_EQ(back->gearInfos[0].PosIndex, (CellIndex{2, 5}));
}

TEST_F(GearWorldTest, KeysCarryTheWorldIndexAndAFreshWorldIsEmpty) {
  GearWorldInfo world(7);
  EXPECT_EQ(world.Get_SAVE_KEY(), "World_7_SAVEKEY");
  EXPECT_EQ(world.Get_AreaData_SAVE_KEY(), "World_AreaData_7_SAVEKEY");
  EXPECT_TRUE(world.gearInfos.empty());
  EXPECT_EQ(world.HasUnlockGearArea, 0);
}

TEST_F(GearWorldTest, EveryChangeIsSavedAndReadBack) {
  GearWorldInfo world(1);
  auto a = std::make_shared<GearInfo>(GearType::Ball, 3);
  // The cell is set before AddGearInfo, because adding saves the list and would otherwise store
  // the old position.
  a->SetNewPosIndex({2, 5});
  world.AddGearInfo(a);
  auto b = std::make_shared<GearInfo>(GearType::Income, 2);
  b->SetNewPosIndex({1, 1});
  world.AddGearInfo(b);
  // Seven unlocks against a top of five: the extra calls change nothing.
  for (int i = 0; i < 7; ++i) world.UnlockArea();
  EXPECT_EQ(world.HasUnlockGearArea, 5);

  // A new object for the same world has nothing in memory to share, so what it holds came from the
  // save.
  GearWorldInfo loaded(1);
  ASSERT_EQ(loaded.gearInfos.size(), 2u);
  EXPECT_EQ(loaded.gearInfos[0]->LV, 3);
  EXPECT_EQ(loaded.gearInfos[1]->GearType, GearType::Income);
  EXPECT_EQ(loaded.gearInfos[1]->PosIndex, (CellIndex{1, 1}));
  EXPECT_EQ(loaded.HasUnlockGearArea, 5);

  // An empty cell only re-saves; an occupied one loses every gear standing on it.
  world.RemoveGearInfo({6, 6});
  EXPECT_EQ(GearWorldInfo(1).gearInfos.size(), 2u);
  // Pushed straight into the list, past AddGearInfo, to get two gears on one cell. Removing {2, 5}
  // must take both, leaving the gear at {1, 1} alone.
  world.gearInfos.push_back(std::make_shared<GearInfo>(*a));
  world.RemoveGearInfo({2, 5});
  const GearWorldInfo after(1);
  ASSERT_EQ(after.gearInfos.size(), 1u);
  EXPECT_EQ(after.gearInfos[0]->PosIndex, (CellIndex{1, 1}));
}

TEST_F(GearWorldTest, DamagedSavesReadAsASafeBoardWithTheirMessage) {
  struct Case {
    const char* text;
    int area;
    size_t gears;
    int lv;  // of the first gear kept
    const char* line;
  };
  // The first three texts give an empty board: broken JSON, a JSON null, and a list of the wrong
  // kind. In the last one the unknown type 7 is dropped while the gear at level 99 is kept at 30,
  // so one bad entry does not cost the whole board.
  const Case cases[] = {
      {"{broken", 0, 0, 0, "反序列化World_4的齿轮信息时出错: "},
      {"null", 0, 0, 0, "反序列化World_4的齿轮信息失败，创建了一个新的列表"},
      {R"({"gearInfos": 5})", 0, 0, 0, "反序列化World_4的齿轮信息时出错: gearInfos: expected an array"},
      {R"({"gearInfos":[{"GearType":7,"LV":2},{"GearType":0,"LV":99}]})", 9, 1, 30,
       "saved gear level 99 read as 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LocalSave::SetString("World_4_SAVEKEY", c.text);
    LocalSave::SetInt("World_AreaData_4_SAVEKEY", c.area);
    // Set up before the world is built, since the constructor does the loading and logs its
    // complaints.
    gf::log::ScopedCapture log;
    GearWorldInfo world(4);
    EXPECT_EQ(world.gearInfos.size(), c.gears);
    if (c.gears > 0) {
      EXPECT_EQ(world.gearInfos[0]->LV, c.lv);
    }
    // Areas are limited apart from the gear list: a saved 9 reads as 5.
    EXPECT_EQ(world.HasUnlockGearArea, std::min(c.area, 5));
    EXPECT_TRUE(log.Contains(c.line));
  }
}

TEST_F(GearWorldTest, ManagerSavesWorldIndexesAndAnnouncesUnlocks) {
  auto& mgr = GearWorldInfoMgr::Instance();
  EXPECT_EQ(mgr.CurWorldIndex(), 0);
  EXPECT_TRUE(mgr.isWolrdUnlock(0));
  EXPECT_FALSE(mgr.isWolrdUnlock(1));
  // Compares addresses: asking twice for a world gives the same object, so changes made through
  // one reference are seen through the other.
  EXPECT_EQ(&mgr.GetGearWorldInfo(3), &mgr.GetGearWorldInfo(3));

  struct Listener {
    // -1 is not a world index, so a message that failed to arrive can't pass for world 0.
    int got = -1;
    void On(const MsgArgs& args) { got = args[0].As<int>(); }
  } listener;
  Send::RegisterMsg(SendType::WorldUnlock, BroadcastCallBack::Of<&Listener::On>(&listener));
  mgr.UnlockNextWorld();
  mgr.SetCurWorldIndex(1);
  EXPECT_EQ(listener.got, 1);
  EXPECT_EQ(LocalSave::GetInt("HasUnlockWorld_SAVE_KEY"), 1);
  EXPECT_EQ(LocalSave::GetInt("CurWorldIndex_SAVE_KEY"), 1);
  // The callback points at a local listener and has to go before the test ends.
  Send::UnregisterMsg(SendType::WorldUnlock, BroadcastCallBack::Of<&Listener::On>(&listener));

  LocalSave::SetInt("CurWorldIndex_SAVE_KEY", 40);
  // Init reads the indexes again. The current world, saved as 40, is capped to MaxWorld, and the
  // unlocked world read with it stays 1.
  mgr.Init();
  EXPECT_EQ(mgr.CurWorldIndex(), GearWorldInfoMgr::MaxWorld);
  EXPECT_EQ(mgr.HasUnlockWorld(), 1);
}

TEST_F(GearWorldTest, OpenCellsGrowByAreaAndNeverHoldTheStartCell) {
  auto& cells = GearPosMgr::Instance();
  // The start cell {2, 1} is missing from this list on purpose: it is never open for a gear. The
  // cells are sorted before comparing, so their order of delivery doesn't matter.
  const std::vector<CellIndex> area0{{1, 0}, {1, 1}, {2, 0}, {2, 2}, {3, 0}, {3, 1}};
  std::vector<CellIndex> open = cells.AllUnlockPosIndex(0);
  std::sort(open.begin(), open.end());
  EXPECT_EQ(open, area0);
  EXPECT_EQ(cells.Center(), (CellIndex{2, 1}));
  EXPECT_FALSE(cells.ContainPos({2, 1}, 0));
  EXPECT_FALSE(cells.ContainPos({0, 0}, 0));  // area 1

  OpenAreas(1);
  EXPECT_TRUE(cells.ContainPos({0, 0}, 0));
  // Area 1 adds 8 cells to the first 6, giving 14; {0, 0} is one of them.
  EXPECT_EQ(cells.AllUnlockPosIndex(0).size(), area0.size() + 8);
  OpenAreas(4);
  EXPECT_EQ(cells.AllUnlockPosIndex(0).size(), 48u);

  // The start cell has a position and maps back to its index, although it is not open. A cell off
  // the board gives the zero vector instead of an error.
  const glm::vec3 p = cells.Index2Pos({2, 1});
  EXPECT_FLOAT_EQ(p.z, -1.1f);
  EXPECT_EQ(cells.GetIndex(p), (CellIndex{2, 1}));
  EXPECT_EQ(cells.Index2Pos({9, 9}), glm::vec3(0.0f));
  EXPECT_EQ(cells.GetAreaIndex({6, 6}, 0), 5);
}

TEST_F(GearWorldTest, WorldsOfTypeTwoStartAtThreeOne) {
  GearWorldInfoMgr::Instance().SetCurWorldIndex(5);
  auto& cells = GearPosMgr::Instance();
  EXPECT_EQ(cells.Center(), (CellIndex{3, 1}));
  // {2, 1}, closed in world 0 as its start cell, is an ordinary open cell here, so the start cell
  // must be looked up per world.
  EXPECT_TRUE(cells.ContainPos({2, 1}, 5));
  EXPECT_FALSE(cells.ContainPos({3, 1}, 5));
  EXPECT_EQ(cells.AllUnlockPosIndex(5).size(), 9u);
}

}  // namespace
