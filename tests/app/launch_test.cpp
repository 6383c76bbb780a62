/*
 * Starts the game through the Launch component on a test host and follows it through loading,
 * battle, focus loss and quit. The fixture registers its listeners first and creates Launch
 * afterwards, and the tests then advance frames and compare the recorded broadcasts with the
 * managers' state. The recorders write to globals, which have to be emptied before each use. The
 * last test needs no engine and builds BattleState objects directly.
 */
#include "app/BattleState.h"
#include "app/Launch.h"
#include "frame/GameStateMgr.h"
#include "frame/PlayerInputMgr.h"
#include "frame/Singleton.h"
#include "frame/SystemSend.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/FreshGameTest.h"
#include "support/TestHost.h"
#include "ui/WindowMgr.h"

#include <gtest/gtest.h>

namespace {

// The callbacks are plain functions passed as template arguments and can't capture the fixture, so
// what they record lives in globals.
int gSaveGames = 0;
void CountSave(const MsgArgs&) { ++gSaveGames; }
std::vector<GameState> gStateChanges;
void RecordState(const MsgArgs& objs) { gStateChanges.push_back(objs[0].As<GameState>()); }

class LaunchTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    gSaveGames = 0;
    gStateChanges.clear();
    // Registering before Launch exists lets the very first change, to Loading, be recorded as
    // well.
    SystemSend::RegisterMsg(SystemSendType::SaveGame, BroadcastCallBack::Of<&CountSave>());
    SystemSend::RegisterMsg(SystemSendType::GameStateChange, BroadcastCallBack::Of<&RecordState>());
    gf::GameObject::Create("Launch")->AddComponent<Launch>();
  }
  void RunFrames(int n) { host.Run(engine, n); }
  // The engine keeps using the host, so the host is declared first: it is built before the engine
  // and destroyed after it.
  TestHost host;
  gf::Engine engine{host};
};

TEST_F(LaunchTest, LoadsForOneSecondThenPlays) {
  // Frames 59 and 61 lie on either side of the one-second mark, so the test doesn't depend on the
  // exact frame of the change.
  RunFrames(59);
  EXPECT_EQ(GameStateMgr::Instance().CurState(), GameState::Loading);
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("LoadingWindow"));
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::BlockInput);

  RunFrames(2);
  EXPECT_EQ(GameStateMgr::Instance().CurState(), GameState::Battle);
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("LoadingWindow"));
  ASSERT_NE(BattleState::Instance, nullptr);
  EXPECT_EQ(BattleState::Instance->CurState(), BattleStateType::InBattle);
  EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputEnum::GameState);
  EXPECT_EQ(gStateChanges, (std::vector<GameState>{GameState::Loading, GameState::Battle}));
}

TEST_F(LaunchTest, LosingFocusSavesAndRegainingDoesNot) {
  RunFrames(1);
  // Leaves a write pending, so that the zero PendingCount below shows that losing focus also
  // flushed the store.
  gf::KeyValueStore::Get().Set("probe", 1);
  host.focus = {false};
  RunFrames(1);
  EXPECT_EQ(gSaveGames, 1);
  EXPECT_EQ(gf::KeyValueStore::Get().PendingCount(), 0u);
  host.focus = {true};
  RunFrames(1);
  EXPECT_EQ(gSaveGames, 1);
}

// Both recorders append to one list, which is what makes the order between the two messages
// visible.
std::vector<SystemSendType> gQuitOrder;
void RecordExit(const MsgArgs&) { gQuitOrder.push_back(SystemSendType::GameExit); }
void RecordSave(const MsgArgs&) { gQuitOrder.push_back(SystemSendType::SaveGame); }

TEST_F(LaunchTest, QuitSendsGameExitThenSaves) {
  gQuitOrder.clear();
  SystemSend::RegisterMsg(SystemSendType::GameExit, BroadcastCallBack::Of<&RecordExit>());
  SystemSend::RegisterMsg(SystemSendType::SaveGame, BroadcastCallBack::Of<&RecordSave>());
  RunFrames(1);
  engine.Quit();
  engine.Quit();  // the quit path runs once
  EXPECT_EQ(gQuitOrder, (std::vector<SystemSendType>{SystemSendType::GameExit, SystemSendType::SaveGame}));
}

TEST_F(LaunchTest, SwitchToTheCurrentStateStillTellsListeners) {
  RunFrames(1);
  gf::log::ScopedCapture capture;
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  // Repeating the current state logs a message but doesn't return early: listeners get Loading a
  // second time.
  EXPECT_TRUE(capture.Contains("状态重复Loading状态"));
  EXPECT_EQ(gStateChanges, (std::vector<GameState>{GameState::Loading, GameState::Loading}));
}

TEST(BattleStateTest, ASecondInstanceReplacesTheFirstWithAnError) {
  BattleState first;
  gf::log::ScopedCapture capture;
  // The first instance is still alive here, so its Instance pointer is taken over, not merely
  // filled after being cleared.
  BattleState second;
  EXPECT_TRUE(capture.Contains("重复的 BattleState单例！！！"));
  EXPECT_EQ(BattleState::Instance, &second);
}

}  // namespace
