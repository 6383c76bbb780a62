/*
 * Checks the message buses Send, SystemSend and GameSend and the arguments they carry. Most tests
 * register Listener callbacks for a kind, send a message and compare the shared journal with the
 * expected order of calls. A send works on a snapshot of the listeners, so what a handler
 * registers or removes takes effect from the next message. Callbacks compare by target and method,
 * which lets a listener leave with a newly made callback.
 */
#include "frame/GameSend.h"
#include "frame/Send.h"
#include "frame/SystemSend.h"
#include "support/FreshGameTest.h"

#include <string>
#include <vector>

namespace {

// Listeners that write their name into a shared journal when called.
struct Listener {
  std::string name;
  // Not owned: the listeners of a test share one journal, so the order between them can be seen.
  std::vector<std::string>* journal;
  std::function<void()> then;  // extra work done inside the handler
  void OnMsg(const MsgArgs&) {
    journal->push_back(name);
    if (then) then();
  }
  // The callback points at this very object, so the listener has to stay in place while it is
  // registered. A copy would be a different target.
  BroadcastCallBack Callback() { return BroadcastCallBack::Of<&Listener::OnMsg>(this); }
};

using BusTest = FreshGameTest;

// An enum that belongs to no bus, used to show that arguments are not limited to the buses' own
// kinds.
enum class Shape { Round, Square };

TEST_F(BusTest, ArgumentsOfEachTypeArriveInOrder) {
  struct Item {};
  Item item;
  const MsgArgs first{7, 0.5f, 2.25, true};
  const MsgArgs second{glm::vec2(1, 2), std::string("gold"), SystemSendType::DayGoby, &item};
  EXPECT_EQ(first[0].As<int>(), 7);
  EXPECT_EQ(first[1].As<float>(), 0.5f);
  EXPECT_EQ(first[2].As<double>(), 2.25);
  EXPECT_TRUE(first[3].As<bool>());
  EXPECT_EQ(second[0].As<glm::vec2>(), glm::vec2(1, 2));
  EXPECT_EQ(second[1].AsString(), "gold");
  EXPECT_EQ(second[2].As<SystemSendType>(), SystemSendType::DayGoby);
  EXPECT_TRUE(second[2].Is<SystemSendType>());
  // An enum argument keeps its exact type: it matches neither the enum of another bus nor a plain
  // int.
  EXPECT_FALSE(second[2].Is<SendType>());
  EXPECT_FALSE(second[2].Is<int>());
  EXPECT_EQ(second[3].As<Item*>(), &item);
  EXPECT_EQ(MsgArgs::Empty().Length(), 0);
}

TEST_F(BusTest, ListenersRunInRegistrationOrderAndDuplicatesOnce) {
  std::vector<std::string> journal;
  Listener a{"a", &journal, {}}, b{"b", &journal, {}};
  // b goes first, so that registration order cannot be mistaken for order by name.
  SystemSend::RegisterMsg(SystemSendType::GoldChange, b.Callback());
  SystemSend::RegisterMsg(SystemSendType::GoldChange, a.Callback());
  // The repeated registration neither adds a second call nor moves b behind a.
  SystemSend::RegisterMsg(SystemSendType::GoldChange, b.Callback());  // ignored
  SystemSend::SendMsg(SystemSendType::GoldChange, MsgArgs{1.0, 2.0});
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));

  // Leaving and coming back moves a listener to the end.
  journal.clear();
  SystemSend::UnregisterMsg(SystemSendType::GoldChange, b.Callback());
  SystemSend::RegisterMsg(SystemSendType::GoldChange, b.Callback());
  SystemSend::SendMsg(SystemSendType::GoldChange, MsgArgs{1.0, 2.0});
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(BusTest, CallbacksAreEqualByTargetAndMethodOnly) {
  std::vector<std::string> journal;
  Listener a{"a", &journal, {}}, b{"b", &journal, {}};
  // Two callbacks made separately are equal, so nobody has to keep the one used for registering in
  // order to unregister.
  EXPECT_EQ(a.Callback(), a.Callback());
  EXPECT_FALSE(a.Callback() == b.Callback());
  struct Two {
    void One(const MsgArgs&) {}
    void Other(const MsgArgs&) {}
  } two;
  // The same object with another method is another callback, so one object can listen with several
  // handlers.
  EXPECT_FALSE(BroadcastCallBack::Of<&Two::One>(&two) == BroadcastCallBack::Of<&Two::Other>(&two));
}

// A free function has no object to write to, so it counts in a global, which the test sets back to
// 0 before use.
int gStaticCalls = 0;
void StaticHandler(const MsgArgs& objs) { gStaticCalls += objs[0].As<int>(); }

TEST_F(BusTest, StaticFunctionListener) {
  gStaticCalls = 0;
  Send::RegisterMsg(SendType::AreaUnlock, BroadcastCallBack::Of<&StaticHandler>());
  Send::RegisterMsg(SendType::AreaUnlock, BroadcastCallBack::Of<&StaticHandler>());
  Send::SendMsg(SendType::AreaUnlock, MsgArgs{2});
  // One call that adds 2; a second registration that counted would have made it 4.
  EXPECT_EQ(gStaticCalls, 2);
  Send::UnregisterMsg(SendType::AreaUnlock, BroadcastCallBack::Of<&StaticHandler>());
  Send::SendMsg(SendType::AreaUnlock, MsgArgs{2});
  EXPECT_EQ(gStaticCalls, 2);
}

TEST_F(BusTest, HandlerThatUnregistersItselfFinishesTheDispatchItIsIn) {
  std::vector<std::string> journal;
  Listener a{"a", &journal, {}}, b{"b", &journal, {}}, c{"c", &journal, {}};
  // a removes itself and b; both are in the snapshot, so this message still reaches them.
  a.then = [&] {
    Send::UnregisterMsg(SendType::Merge, a.Callback());
    Send::UnregisterMsg(SendType::Merge, b.Callback());
  };
  for (Listener* l : {&a, &b, &c}) Send::RegisterMsg(SendType::Merge, l->Callback());
  Send::SendMsg(SendType::Merge);
  // Only c is left for the second message, so it alone appears twice in the journal.
  Send::SendMsg(SendType::Merge);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "c"}));
}

TEST_F(BusTest, HandlerRegisteredDuringADispatchWaitsForTheNextMessage) {
  std::vector<std::string> journal;
  Listener a{"a", &journal, {}}, late{"late", &journal, {}};
  // Runs on both messages. The second registration is a duplicate and is ignored, so "late"
  // appears only once in the final journal.
  a.then = [&] { Send::RegisterMsg(SendType::Merge, late.Callback()); };
  Send::RegisterMsg(SendType::Merge, a.Callback());
  Send::SendMsg(SendType::Merge);
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
  Send::SendMsg(SendType::Merge);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "a", "late"}));
}

TEST_F(BusTest, NestedDispatchKeepsTheOuterSnapshot) {
  std::vector<std::string> journal;
  Listener a{"a", &journal, {}}, b{"b", &journal, {}}, inner{"inner", &journal, {}};
  Send::RegisterMsg(SendType::GetProp, inner.Callback());
  // Sends a different kind from inside the handler: inner runs to its end before the outer message
  // goes on to b.
  a.then = [&] { Send::SendMsg(SendType::GetProp, MsgArgs{Shape::Square}); };
  Send::RegisterMsg(SendType::Merge, a.Callback());
  Send::RegisterMsg(SendType::Merge, b.Callback());
  Send::SendMsg(SendType::Merge);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "inner", "b"}));
}

TEST_F(BusTest, UnregisteredKindKeepsAnEmptyListAndSendsToNobody) {
  std::vector<std::string> journal;
  Listener a{"a", &journal, {}};
  Send::SendMsg(SendType::WorldChange);  // never registered: nothing
  Send::UnregisterMsg(SendType::WorldChange, a.Callback());  // not registered: nothing
  // Neither sending nor unregistering creates an entry for a kind that was never registered.
  EXPECT_FALSE(Send::Instance().broadcastTable.contains(SendType::WorldChange));
  Send::RegisterMsg(SendType::WorldChange, a.Callback());
  Send::UnregisterMsg(SendType::WorldChange, a.Callback());
  // The entry stays after its last listener has left. This is an ASSERT because at() on the next
  // line would throw without the entry.
  ASSERT_TRUE(Send::Instance().broadcastTable.contains(SendType::WorldChange));
  EXPECT_TRUE(Send::Instance().broadcastTable.at(SendType::WorldChange).empty());
  Send::SendMsg(SendType::WorldChange);
  EXPECT_TRUE(journal.empty());
}

TEST_F(BusTest, BusesAreSeparate) {
  std::vector<std::string> journal;
  Listener a{"a", &journal, {}};
  // Same numeric kind (9) on both buses.
  SystemSend::RegisterMsg(SystemSendType::SaveGame, a.Callback());
  Send::SendMsg(SendType::TaskValueChange);
  EXPECT_TRUE(journal.empty());
  SystemSend::SendMsg(SystemSendType::SaveGame);
  EXPECT_EQ(journal.size(), 1u);
  // The third bus was not used, so its table must not have gained an entry from the other two.
  EXPECT_TRUE(GameSend::Instance().broadcastTable.empty());
}

TEST_F(BusTest, KindNamesFollowTheirValues) {
  EXPECT_EQ(gf::EnumName(SendType::LogAddProp), "LogAddProp");
  EXPECT_EQ(gf::EnumName(SendType::CyliderBeBallCollision), "CyliderBeBallCollision");
  EXPECT_EQ(gf::EnumName(SystemSendType::BoostStateChange), "BoostStateChange");
  EXPECT_EQ(gf::EnumName(SystemSendType::DayGoby), "DayGoby");
  // The counts are fixed here, so a kind added to either enum has to be counted in this test as
  // well.
  EXPECT_EQ(gf::EnumNames<SendType>::names.size(), 33u);
  EXPECT_EQ(gf::EnumNames<SystemSendType>::names.size(), 21u);
}

}  // namespace
