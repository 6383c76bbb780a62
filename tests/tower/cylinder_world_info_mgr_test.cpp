/*
 * Sends prop messages to the world manager and checks what reaches the store and when. A message
 * changes the current world's list at once and sets NeedSave; LateUpdate, called by EndFrame,
 * writes the list and clears the flag. Messages are heard only between InitMsg and ClearMsg, but
 * saving does not depend on that. Cooldowns kept per world run down in Update, whichever world is
 * current.
 */
#include "TowerTest.h"

#include "persistence/LocalSave.h"
#include "platform/Time.h"

#include <array>
#include <string>

namespace {

constexpr const char* kPropKey0 = "World_0_CylinderProp_SAVEKEY";

class CylinderWorldInfoMgrTest : public TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    Mgr().Init();
    Mgr().InitMsg();
  }
  static void PropAdd(int order, PropType type) {
    Send::SendMsg(SendType::PropAdd, MsgArgs{order, type});
  }
  static void PropRemove(int order) { Send::SendMsg(SendType::PropRemove, MsgArgs{order}); }
  static void EndFrame() { Mgr().LateUpdate(); }
};

TEST_F(CylinderWorldInfoMgrTest, PropMessagesChangeTheCurrentWorldAndSaveAtTheEndOfTheFrame) {
  SetWorld(2);
  PropAdd(5, PropType::Split);
  EXPECT_TRUE(Mgr().NeedSave);
  EXPECT_FALSE(LocalSave::HasKey("World_2_CylinderProp_SAVEKEY"));
  EndFrame();
  EXPECT_FALSE(Mgr().NeedSave);
  EXPECT_EQ(LocalSave::GetString("World_2_CylinderProp_SAVEKEY"),
            R"({"Infos":[{"propType":2,"belong":5}]})");
  EXPECT_TRUE(World(0).PropInfos().empty());
}

TEST_F(CylinderWorldInfoMgrTest, RefusedPropAddNeedsNoSave) {
  PropAdd(5, PropType::Split);
  EndFrame();
  PropAdd(5, PropType::Rainbow);
  EXPECT_FALSE(Mgr().NeedSave);
  ASSERT_EQ(World(0).PropInfos().size(), 1u);
  EXPECT_EQ(World(0).PropInfos()[0].propType, PropType::Split);
}

TEST_F(CylinderWorldInfoMgrTest, RefusedPropAddDoesNotCancelAnEarlierChangeOfTheFrame) {
  PropAdd(5, PropType::Split);
  // This refused add comes after a change not yet written, so it must leave NeedSave set or the
  // Split prop would not be saved.
  PropAdd(5, PropType::Rainbow);
  EndFrame();
  EXPECT_EQ(LocalSave::GetString(kPropKey0), R"({"Infos":[{"propType":2,"belong":5}]})");
}

TEST_F(CylinderWorldInfoMgrTest, TwoRemovesInOneFrameSaveOnce) {
  PropAdd(5, PropType::Split);
  PropAdd(6, PropType::X5Income);
  EndFrame();
  PropRemove(5);
  PropRemove(5);
  EndFrame();
  EXPECT_EQ(LocalSave::GetString(kPropKey0), R"({"Infos":[{"propType":1,"belong":6}]})");
  // Overwriting the key exposes a needless write: a further save would replace the marker with the
  // list.
  LocalSave::SetString(kPropKey0, "marker");
  EndFrame();
  EXPECT_EQ(LocalSave::GetString(kPropKey0), "marker");
}

TEST_F(CylinderWorldInfoMgrTest, MessagesAreHeardOnlyBetweenInitMsgAndClearMsg) {
  Mgr().ClearMsg();
  PropAdd(5, PropType::Split);
  EXPECT_TRUE(World(0).PropInfos().empty());
  EXPECT_FALSE(Mgr().NeedSave);
  Mgr().InitMsg();
  PropAdd(5, PropType::Split);
  Mgr().ClearMsg();
  EndFrame();  // a change made before leaving is still written
  EXPECT_EQ(World(0).PropInfos().size(), 1u);
  EXPECT_TRUE(LocalSave::HasKey(kPropKey0));
}

TEST_F(CylinderWorldInfoMgrTest, KeptCooldownsRunDownInEveryWorld) {
  const std::array<std::pair<int32_t, float>, 4> live{
      {{1, 10.0f}, {2, 3.0f}, {3, 2.5f}, {4, 3.5f}}};
  SetWorld(0);
  World(0).PropCDData[9] = 99.0f;  // replaced by the new snapshot
  // Only cooldowns above 3 s are kept: 3.0 and 2.5 are dropped, 10 and 3.5 stay, and the old entry
  // 9 goes with the previous snapshot.
  Mgr().LogPropTime(live);
  EXPECT_EQ(World(0).PropCDData, (std::map<int32_t, float>{{1, 10.0f}, {4, 3.5f}}));

  SetWorld(1);
  World(1).PropCDData = {{7, 1.0f}, {8, 0.0f}, {9, -1.0f}};
  // Eight steps of 0.25 s make 2 s: in world 0, 10 becomes 8 and 3.5 becomes 1.5 though world 1 is
  // current. A value of 1 stops at 0, and one already negative stays as it was.
  for (int i = 0; i < 8; ++i) {
    gf::time::BeginFrame(0.25f);
    Mgr().Update();
  }
  EXPECT_EQ(World(0).PropCDData, (std::map<int32_t, float>{{1, 8.0f}, {4, 1.5f}}));
  EXPECT_EQ(World(1).PropCDData, (std::map<int32_t, float>{{7, 0.0f}, {8, 0.0f}, {9, -1.0f}}));
}

}  // namespace
