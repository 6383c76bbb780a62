/*
 * Checks when changed values are committed: at the end of the frame for an announced game step or
 * CommitSoon, and otherwise after ten seconds of play. The announcement only asks for the commit;
 * Update carries it out and has SaveGame handlers write first, so values held in memory land in
 * the same commit. On the in-memory store the commit is complete when Update returns, while on a
 * file it finishes beside the frames and a later Update logs it.
 */
#include "persistence/AutoSave.h"

#include "frame/Send.h"
#include "frame/SystemSend.h"
#include "persistence/LocalSave.h"
#include "platform/EnumNames.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "support/FreshGameTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class AutoSaveTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    // Subscribes AutoSave to the step messages, so it has to run before a test sends one.
    AutoSave::Instance().InitMsg();
  }
  size_t Pending() const { return gf::KeyValueStore::Get().PendingCount(); }
};

// A value kept in memory until SaveGame, as the play timer is.
struct MemoryValue {
  float seconds = 0.0f;
  void OnSaveGame(const MsgArgs&) { LocalSave::SetFloat("kept", seconds); }
};

TEST_F(AutoSaveTest, EveryStepCommitsAtTheEndOfItsFrameWithWhatSaveGameWrites) {
  MemoryValue memory;
  SystemSend::RegisterMsg(SystemSendType::SaveGame,
                          BroadcastCallBack::Of<&MemoryValue::OnSaveGame>(&memory));
  struct Case {
    const char* step;
    void (*announce)();
  };
  const Case cases[] = {
      {"HasBuyOne", [] { Send::SendMsg(SendType::HasBuyOne); }},
      {"Merge", [] { Send::SendMsg(SendType::Merge); }},
      {"GearUpgradeInfoUp", [] { Send::SendMsg(SendType::GearUpgradeInfoUp); }},
      {"AreaUnlock", [] { Send::SendMsg(SendType::AreaUnlock); }},
      {"UnlockCylineder", [] { Send::SendMsg(SendType::UnlockCylineder); }},
      {"WorldUnlock", [] { Send::SendMsg(SendType::WorldUnlock); }},
      {"WorldChange", [] { Send::SendMsg(SendType::WorldChange); }},
      {"sale", [] { AutoSave::Instance().CommitSoon("sale"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    memory.seconds += 1.0f;
    // Gold changes in each round, so one change is pending before Update; SaveGame adds "kept",
    // which makes the two changes in the log line.
    LocalSave::SetInt("gold", static_cast<int>(memory.seconds));
    c.announce();
    EXPECT_EQ(Pending(), 1u) << "committed inside the message, before the frame's other writes";
    gf::log::ScopedCapture log;
    AutoSave::Instance().Update(0.016f);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(LocalSave::GetFloat("kept"), memory.seconds);
    EXPECT_TRUE(log.Contains(std::string("autosave: committed 2 changes (") + c.step + ")"));
  }
  // The handler holds a pointer to the local memory object, so it must be removed before that
  // object goes out of scope.
  SystemSend::UnregisterMsg(SystemSendType::SaveGame,
                            BroadcastCallBack::Of<&MemoryValue::OnSaveGame>(&memory));
}

TEST_F(AutoSaveTest, OtherChangesWaitTenSecondsOfPlayAndAQuietStoreLogsNothing) {
  LocalSave::SetInt("gold", 1);
  // 99 frames of 0.1 s make 9.9 s, just short of the limit. The 0.11 s step below brings it to
  // 10.01 s, with a little to spare for float rounding.
  for (int frame = 0; frame < 99; ++frame) AutoSave::Instance().Update(0.1f);
  EXPECT_EQ(Pending(), 1u);
  gf::log::ScopedCapture log;
  AutoSave::Instance().Update(0.11f);
  EXPECT_EQ(Pending(), 0u);
  EXPECT_TRUE(log.Contains("autosave: committed 1 changes (10 s of play)"));
  // Another 20 s pass with nothing pending, so the limit is reached again without a second log
  // line.
  for (int frame = 0; frame < 200; ++frame) AutoSave::Instance().Update(0.1f);
  EXPECT_EQ(log.Count("autosave"), 1);
}

// On a file the commit runs beside the frames: the frame that starts it does not wait, and a
// later frame logs it once it is on disk.
TEST_F(AutoSaveTest, OnAFileTheCommitRunsBesideTheFramesAndIsLoggedWhenDone) {
  TempDir dir;
  gf::KeyValueStore& store = gf::KeyValueStore::Get();
  ASSERT_TRUE(store.Open(dir / "save.db"));
  gf::log::ScopedCapture log;
  LocalSave::SetInt("gold", 7);
  Send::SendMsg(SendType::Merge);
  AutoSave::Instance().Update(0.016f);
  EXPECT_EQ(Pending(), 0u) << "the changes went to the writer";
  // Bounded so that a commit that never finishes fails the checks below and does not hang: 500
  // tries of at least 2 ms, about a second.
  for (int frame = 0; frame < 500 && !log.Contains("autosave: committed"); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    AutoSave::Instance().Update(0.016f);
  }
  EXPECT_TRUE(log.Contains("(Merge)"));
  // A second store opened on the same file sees only what was really committed, not what the first
  // one holds in memory.
  gf::KeyValueStore reader;
  ASSERT_TRUE(reader.Open(dir / "save.db"));
  EXPECT_EQ(reader.GetInt("gold"), 7);
  reader.Close();
  // Moves the shared store off the file before dir is destroyed at the end of the scope, and
  // leaves it in memory for later tests.
  store.OpenInMemory();
}

}  // namespace
