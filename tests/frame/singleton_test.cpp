/*
 * Covers two kinds of single instance. Plain ones are built on first access and dropped by
 * ResetAllSingletons in reverse order, while behaviours live on a scene object and go away with
 * it. First and Second write their construction and destruction into a shared journal, which has
 * to be cleared before use so that the order can be compared as a list.
 */
#include "frame/SingletonBehavior.h"
#include "platform/Log.h"
#include "support/FreshGameTest.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> gJournal;

struct First : Singleton<First> {
  First() { gJournal.push_back("make First"); }
  ~First() override { gJournal.push_back("drop First"); }
  int value = 0;
};
struct Second : Singleton<Second> {
  // Asks for First while being made, so First is complete first.
  Second() {
    // This nested call completes First before Second finishes, so a newest-first reset drops
    // Second while First still exists.
    First::Instance();
    gJournal.push_back("make Second");
  }
  ~Second() override { gJournal.push_back("drop Second"); }
};

using SingletonTest = FreshGameTest;

TEST_F(SingletonTest, MadeOnFirstAccessAndResetNewestFirst) {
  gJournal.clear();
  EXPECT_FALSE(First::HasInstance());
  Second::Instance();
  First::Instance().value = 5;
  EXPECT_EQ(gJournal, (std::vector<std::string>{"make First", "make Second"}));
  ResetAllSingletons();
  // The journal was not cleared in between, so the two earlier entries lead the list.
  EXPECT_EQ(gJournal, (std::vector<std::string>{"make First", "make Second", "drop Second",
                                                "drop First"}));
  EXPECT_EQ(First::Instance().value, 0);  // a new one
}

class Lonely : public SingletonBehavior<Lonely> {};

// Skips the duplicate check, as the entry behaviour does.
class Tolerant : public SingletonBehavior<Tolerant> {
 public:
  void Awake() override {}
};

TEST_F(SingletonTest, BehaviourIsFoundOrMadeOnAnObjectNamedAfterItsType) {
  gf::GameObject* host = gf::GameObject::Create("Host");
  Lonely* attached = host->AddComponent<Lonely>();
  // The component attached by hand is taken as the instance, and no second one is made.
  EXPECT_EQ(&Lonely::Instance(), attached);

  gf::Scene::Get().Reset();  // the instance goes with its object
  EXPECT_FALSE(Lonely::HasInstance());
  Lonely& made = Lonely::Instance();
  EXPECT_EQ(made.gameObject().name(), "Lonely");
  EXPECT_EQ(&Lonely::Instance(), &made);
}

TEST_F(SingletonTest, SecondBehaviourDestroysItselfAndItsObject) {
  Lonely& first = Lonely::Instance();
  gf::log::ScopedCapture log;
  gf::GameObject* other = gf::GameObject::Create("Other");
  other->AddComponent<Lonely>();
  EXPECT_TRUE(log.Contains("has instance destory Lonely"));
  EXPECT_EQ(gf::Scene::Get().FindObjectOfType<Lonely>(), &first);
  // The count of one shows that the object Other went along with its refused component.
  EXPECT_EQ(gf::Scene::Get().objectCount(), 1u);
  EXPECT_EQ(&Lonely::Instance(), &first);
}

TEST_F(SingletonTest, BehaviourMayOptOutOfTheCheck) {
  Tolerant::Instance();
  gf::log::ScopedCapture log;
  gf::GameObject::Create("Other")->AddComponent<Tolerant>();
  EXPECT_FALSE(log.Contains("has instance destory"));
  // One object was made by Instance and one by hand; both stay.
  EXPECT_EQ(gf::Scene::Get().objectCount(), 2u);
}

}  // namespace
