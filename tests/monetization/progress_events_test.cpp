// The progress events as the offline analytics layer writes them to "analytics.jsonl", and the
// rating prompt's conditions.
#include "frame/Send.h"
#include "frame/TimeModule.h"
#include "gears/UpgradeInfo.h"
#include "monetization/RateMgr.h"
#include "monetization/UploadMesMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "platform/publisher/Publisher.h"
#include "support/FreshGameTest.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Params = std::vector<std::string>;

// Runs the upload, play-time and rating managers over one save folder and reads the event file
// back piece by piece. Start can be called again within a test: the store, the folder and the read
// position stay, so NewEvents then returns only what the new run wrote.
class ProgressEventsTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    Start();
  }

  // A new run of the app over the same store and save folder.
  void Start() {
    ResetAllSingletons();
    gf::publisher::Configure({});
    // Must come before UploadMesMgr starts, because its Init already writes the first world's
    // events.
    gf::publisher::SetSaveFolder(folder.path());
    TimeModule::Instance().Init();
    UploadMesMgr::Instance().Init();
    RateMgr::Instance().Init();
  }

  // The events written since the last call: name, then parameters.
  std::vector<Params> NewEvents() {
    std::vector<Params> events;
    std::ifstream in(folder / "analytics.jsonl");
    size_t index = 0;
    for (std::string line; std::getline(in, line); ++index) {
      // The whole file is read on each call and the lines returned earlier are skipped. After the
      // six lines of the first start, seen is 6 and the next call begins at index 6. If there is
      // no file yet, the result is empty.
      if (index < seen) continue;
      const nlohmann::json event = nlohmann::json::parse(line);
      Params entry{event["event"].get<std::string>()};
      for (const auto& p : event["params"]) entry.push_back(p.get<std::string>());
      events.push_back(entry);
    }
    seen = index;
    return events;
  }

  // A world is reported in its starting state: area, ball and income at 1, and one event for each
  // of its three cylinder layers.
  static std::vector<Params> ReachedWorld(const std::string& w) {
    return {{"MesEvent", "AreaUnlock", w, "1"},    {"MesEvent", "BallGreaLV", w, "1"},
            {"MesEvent", "IncomeGreaLV", w, "1"},  {"MesEvent", "CylinderLayer", w, "1"},
            {"MesEvent", "CylinderLayer", w, "2"}, {"MesEvent", "CylinderLayer", w, "3"}};
  }

  TempDir folder;
  size_t seen = 0;
};

TEST_F(ProgressEventsTest, TheFirstWorldIsReportedOnceAtTheFirstStartAndEachNewWorldOnce) {
  EXPECT_EQ(NewEvents(), ReachedWorld("W1"));
  LocalSave::SaveAll();
  Start();
  EXPECT_TRUE(NewEvents().empty()) << "a second start reports nothing";

  // World indices start at 0 and names at 1, so index 1 is reported as W2; the saved value then
  // becomes 2.
  Send::SendMsg(SendType::WorldUnlock, MsgArgs{1});
  EXPECT_EQ(NewEvents(), ReachedWorld("W2"));
  EXPECT_EQ(LocalSave::GetInt(UploadMesMgr::HasReachWorld_SAVE_KEY, 0), 2);
}

TEST_F(ProgressEventsTest, EachProgressMessageSendsItsEvent) {
  // Drops the first world's events, so that the comparison below sees only those sent here.
  NewEvents();
  UpgradeInfo ball(GearType::Ball, 1, 20);
  UpgradeInfo income(GearType::Income, 0, 20);
  ball.SetGrade(3);
  income.SetGrade(7);
  Send::SendMsg(SendType::AreaUnlock, MsgArgs{3});
  Send::SendMsg(SendType::GearUpgradeInfoUp, MsgArgs{1, &ball});
  Send::SendMsg(SendType::GearUpgradeInfoUp, MsgArgs{0, &income});
  Send::SendMsg(SendType::UnlockCylineder, MsgArgs{0, 5});
  Send::SendMsg(SendType::LogAddProp, MsgArgs{true});
  Send::SendMsg(SendType::LogAddProp, MsgArgs{false});
  // Area 3 is reported one higher, as 4, while cylinder layer 5 goes out unchanged. Gear events
  // take their world from the message, so index 1 gives W2 although the current world is W1. The
  // flag of LogAddProp chooses between "AD" and "Money".
  const std::vector<Params> expected{{"MesEvent", "AreaUnlock", "W1", "4"},
                                     {"MesEvent", "BallGreaLV", "W2", "3"},
                                     {"MesEvent", "IncomeGreaLV", "W1", "7"},
                                     {"MesEvent", "CylinderLayer", "W1", "5"},
                                     {"FlyPropNum", "W1", "0", "AD"},
                                     {"FlyPropNum", "W1", "0", "Money"}};
  EXPECT_EQ(NewEvents(), expected);

  UploadMesMgr::Instance().ClearMsg();
  Send::SendMsg(SendType::AreaUnlock, MsgArgs{4});
  EXPECT_TRUE(NewEvents().empty());
}

TEST_F(ProgressEventsTest, TheRatingPromptComesOnceAtThePurchaseAfterFiveMinutes) {
  // The cast gives the empty argument the type UpgradeInfo*; a bare nullptr would be passed as
  // nullptr_t.
  auto buy = [] { Send::SendMsg(SendType::HasBuyOne, MsgArgs{0, static_cast<UpgradeInfo*>(nullptr)}); };
  TimeModule::Instance().SetCountMinute(4);
  buy();
  EXPECT_FALSE(RateMgr::Instance().HasShowRate) << "four minutes are not enough";

  TimeModule::Instance().SetCountMinute(5);
  LocalSave::SaveAll();
  Start();  // the count runs on across a restart
  buy();
  EXPECT_TRUE(RateMgr::Instance().HasShowRate);
  EXPECT_EQ(LocalSave::GetInt(RateMgr::HasShowRate_SAVE_KEY, 0), 1);

  gf::log::ScopedCapture log;
  // Called directly because the request made by the purchase came before the capture began.
  RateMgr::Instance().ShowRate();
  EXPECT_TRUE(log.Contains("rating prompt requested"));
  Start();
  EXPECT_TRUE(RateMgr::Instance().HasShowRate) << "never asked again";
}

}  // namespace
