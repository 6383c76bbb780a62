/*
 * Drives the state machine with states that write each call into a list, so the order of Start,
 * Update and Over can be compared as text. The machine owns its states, while the list belongs to
 * the fixture or the test body. Besides the normal change, it covers changes that are refused with
 * a log line, ending without a successor, and registering a key twice.
 */
#include "frame/GameState.h"
#include "frame/StateMachine.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingState : public BaseState {
 public:
  RecordingState(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void Update(float) override { log_.push_back(name_ + ".Update"); }
  void Start() override { log_.push_back(name_ + ".Start"); }
  void Over() override { log_.push_back(name_ + ".Over"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() {
    machine.AddState(GameState::None, std::make_unique<RecordingState>("None", calls));
    machine.AddState(GameState::Loading, std::make_unique<RecordingState>("Loading", calls));
    machine.AddState(GameState::Battle, std::make_unique<RecordingState>("Battle", calls));
  }
  // Declared before the machine and so destroyed after it, because the states the machine owns
  // refer to this list.
  std::vector<std::string> calls;
  StateMachine<GameState> machine;
};

TEST_F(StateMachineTest, ChangeEndsTheOldStateThenStartsTheNew) {
  machine.ChangeState(GameState::Loading);
  machine.Update(0.1f);
  machine.ChangeState(GameState::Battle);
  // There is no None.Over at the front: a fresh machine has None as its key, yet no running state
  // to end.
  EXPECT_EQ(calls, (std::vector<std::string>{"Loading.Start", "Loading.Update", "Loading.Over",
                                             "Battle.Start"}));
  EXPECT_EQ(machine.CurState(), GameState::Battle);
}

TEST_F(StateMachineTest, RefusedChangesChangeNothing) {
  struct Case {
    const char* name;
    GameState first;
    GameState second;
    gf::log::Level level;
    const char* message;
  };
  const Case cases[] = {
      // A fresh machine's key is value 0, so a change to it counts as a repeat.
      {"fresh machine to value 0", GameState::None, GameState::None, gf::log::Level::Warn, "状态重复None状态"},
      {"same state twice", GameState::Loading, GameState::Loading, gf::log::Level::Warn, "状态重复Loading状态"},
      {"unregistered state", GameState::Loading, GameState::Menu, gf::log::Level::Error, "不包含Menu状态"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateMachine<GameState> m;
    std::vector<std::string> log;
    m.AddState(GameState::None, std::make_unique<RecordingState>("None", log));
    m.AddState(GameState::Loading, std::make_unique<RecordingState>("Loading", log));
    // When first is None nothing is changed, so the second change meets a machine that is still
    // fresh.
    if (c.first != GameState::None) m.ChangeState(c.first);
    const auto before = log;
    const GameState key = m.CurState();
    // Capturing starts after the first change, so the single expected line can come only from the
    // refused one.
    gf::log::ScopedCapture capture;
    m.ChangeState(c.second);
    EXPECT_EQ(log, before);
    EXPECT_EQ(m.CurState(), key);
    // Stops here on a mismatch, because the next lines index the first entry.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, c.level);
    EXPECT_EQ(capture.Lines()[0].text, c.message);
  }
}

TEST_F(StateMachineTest, OverEndsTheCurrentStateAndResetsTheKey) {
  machine.ChangeState(GameState::Battle);
  machine.Over();
  EXPECT_EQ(machine.CurState(), GameState::None);
  // The key returns to None, but the state registered for None is not started, so there is no
  // current state.
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_EQ(calls.back(), "Battle.Over");
  machine.Update(0.1f);  // no state: nothing runs
  EXPECT_EQ(calls.back(), "Battle.Over");
}

TEST_F(StateMachineTest, SecondRegistrationOfAKeyIsRefused) {
  gf::log::ScopedCapture capture;
  machine.AddState(GameState::Battle, std::make_unique<RecordingState>("Other", calls));
  EXPECT_TRUE(capture.Contains("already registered"));
  machine.ChangeState(GameState::Battle);
  // Reads Battle.Start and not Other.Start, so the state registered first stays in place.
  EXPECT_EQ(calls.back(), "Battle.Start");
}

}  // namespace
