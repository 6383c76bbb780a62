#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gCalls;

class Probe : public gf::Component {
 public:
  explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
  void Awake() override { gCalls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { gCalls.push_back(tag_ + ".OnEnable"); }
  void OnDisable() override { gCalls.push_back(tag_ + ".OnDisable"); }
  void Start() override { gCalls.push_back(tag_ + ".Start"); }
  void Update(float) override { gCalls.push_back(tag_ + ".Update"); }
  void OnDestroy() override { gCalls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// Destroys its own object on its first update.
class SelfDestroyer : public gf::Component {
 public:
  void Update(float) override { gf::GameObject::Destroy(&gameObject()); }
};

class Marker final : public gf::Component {};

// On its first update, switches objects on and creates one.
class Waker : public gf::Component {
 public:
  std::vector<gf::GameObject*> wake;
  void Update(float) override {
    gCalls.push_back("w.Update");
    if (done_) return;
    done_ = true;
    for (gf::GameObject* o : wake) o->SetActive(true);
    gf::GameObject::Create("new")->AddComponent<Probe>("new");
  }

 private:
  bool done_ = false;
};

class SceneTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    // Cleared after the base setup, so that calls caused by that setup can't leak into the
    // expected list.
    gCalls.clear();
  }
};

TEST_F(SceneTest, FindsDescendantsByPath) {
  auto* root = gf::GameObject::Create("Win");
  auto* bg = gf::GameObject::Create("bg", &gf::GameObject::Create("Root", &root->transform())->transform());
  auto* btn = gf::GameObject::Create("btnClose", &bg->transform());
  // Paths start below the object searched from, so "Win" is not part of them.
  EXPECT_EQ(root->Find("Root/bg/btnClose"), btn);
  EXPECT_EQ(root->Find("Root/bg"), bg);
  EXPECT_EQ(root->Find("Root/missing"), nullptr);
  EXPECT_EQ(root->Find(""), root);
}

// A final type is looked up by its exact type, any other by a cast: both find the first match.
TEST_F(SceneTest, ComponentsAreFoundByTypeBehindOthers) {
  auto* object = gf::GameObject::Create("o");
  auto* probe = object->AddComponent<Probe>("a");
  object->AddComponent<Probe>("b");
  auto* marker = object->AddComponent<Marker>();
  EXPECT_EQ(object->GetComponent<Marker>(), marker);
  EXPECT_EQ(object->GetComponent<Probe>(), probe);
  EXPECT_EQ(object->GetComponent<gf::Component>(), probe);
  auto* bare = gf::GameObject::Create("bare");
  bare->AddComponent<Probe>();
  EXPECT_EQ(bare->GetComponent<Marker>(), nullptr);
}

TEST_F(SceneTest, ActivationFollowsTheHierarchy) {
  auto* parent = gf::GameObject::Create("parent");
  auto* child = gf::GameObject::Create("child", &parent->transform());
  child->AddComponent<Probe>("c");
  // Switching off the parent disables the child's components but leaves the child's own flag on.
  // That is why switching the parent on again is enough to bring the child back.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  gf::Scene::Get().Update(0.1f);  // inactive: no Start, no Update
  parent->SetActive(true);
  gf::Scene::Get().Update(0.1f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable",
                                              "c.Start", "c.Update"}));
}

// Objects switched on late still update in the order they were made; one switched on during the
// walk updates in the same frame only if the walk has yet to reach its place, as does an object
// made during the walk.
TEST_F(SceneTest, UpdatesFollowCreationOrderHoweverLateObjectsWake) {
  auto makeIdle = [](const char* tag) {
    auto* o = gf::GameObject::Create(tag);
    o->SetActive(false);
    o->AddComponent<Probe>(tag);
    return o;
  };
  auto* early = makeIdle("early");
  auto* waker = gf::GameObject::Create("waker")->AddComponent<Waker>();
  auto* late = makeIdle("late");
  auto* later = makeIdle("later");
  waker->wake = {later, early, late};
  gf::Scene::Get().Update(0.1f);
  gf::Scene::Get().Update(0.1f);
  auto updates = [] {
    std::vector<std::string> u;
    for (const std::string& c : gCalls) {
      if (c.ends_with(".Update")) u.push_back(c);
    }
    return u;
  };
  EXPECT_EQ(updates(), (std::vector<std::string>{"w.Update", "late.Update", "later.Update",
                                                 "early.Update", "w.Update", "late.Update",
                                                 "later.Update", "new.Update"}));
}

// A spare switched off before its first update leaves the walk; switched on again (even twice in
// a frame), it updates once a frame, in its place by creation.
TEST_F(SceneTest, ASpareSwitchedOffBeforeItsFirstUpdateComesBackInItsPlace) {
  auto* spare = gf::GameObject::Create("spare");
  spare->AddComponent<Probe>("s");
  spare->SetActive(false);
  gf::GameObject::Create("later")->AddComponent<Probe>("l");
  gf::Scene::Get().Update(0.1f);
  gf::Scene::Get().Update(0.1f);
  spare->SetActive(true);
  spare->SetActive(false);
  spare->SetActive(true);
  gCalls.clear();
  gf::Scene::Get().Update(0.1f);
  gf::Scene::Get().Update(0.1f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"s.Start", "s.Update", "l.Update", "s.Update", "l.Update"}));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
  auto* a = gf::GameObject::Create("a");
  a->transform().SetLocalPosition({1, 2, 3});
  a->transform().SetLocalScale({2, 2, 2});
  auto* b = gf::GameObject::Create("b");
  b->transform().SetLocalPosition({5, 5, 5});
  // With true the world position is kept and the local one is worked out from the parent: (5 - 1)
  // / 2 = 2 in x. Once the parent moves to the origin, the world x becomes 0 + 2 * 2 = 4.
  b->transform().SetParent(&a->transform(), true);
  const glm::vec3 p = b->transform().position();
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.y, 5, 1e-5);
  EXPECT_NEAR(p.z, 5, 1e-5);
  EXPECT_NEAR(b->transform().localPosition().x, 2, 1e-5);
  a->transform().SetLocalPosition({0, 0, 0});  // moving the parent moves the child
  EXPECT_NEAR(b->transform().position().x, 4, 1e-5);
}

// The physics write-back relies on the one call leaving exactly what the two setters would.
TEST_F(SceneTest, PlacingPositionAndRotationTogetherMatchesTheTwoSetters) {
  auto* parent = gf::GameObject::Create("parent");
  parent->transform().SetLocalPosition({1.5f, -2.0f, 0.25f});
  parent->transform().SetLocalEulerAngles({10.0f, 35.0f, -20.0f});
  parent->transform().SetLocalScale({2.0f, 0.5f, 1.25f});
  auto* apart = gf::GameObject::Create("apart", &parent->transform());
  auto* together = gf::GameObject::Create("together", &parent->transform());
  auto* child = gf::GameObject::Create("child", &together->transform());
  child->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  const glm::vec3 worldPos{3.1f, 0.7f, -4.3f};
  const glm::quat worldRot = gf::EulerDegrees({-15.0f, 80.0f, 5.0f});
  apart->transform().SetPosition(worldPos);
  apart->transform().SetRotation(worldRot);
  (void)child->transform().position();
  together->transform().SetPositionAndRotation(worldPos, worldRot);
  EXPECT_EQ(together->transform().localPosition(), apart->transform().localPosition());
  EXPECT_EQ(together->transform().localRotation(), apart->transform().localRotation());
  EXPECT_EQ(together->transform().localToWorld(), apart->transform().localToWorld());
  // The child below follows the move, not the matrix it cached before it.
  EXPECT_EQ(child->transform().position(), apart->transform().TransformPoint({0.0f, 1.0f, 0.0f}));
}

// Under an identity parent a pose is stored as given; once the parent moves it goes through it.
TEST_F(SceneTest, PlacingUnderAParentThatStopsBeingTheIdentity) {
  auto* parent = gf::GameObject::Create("parent");
  auto* ball = gf::GameObject::Create("ball", &parent->transform());
  const glm::vec3 at{3.0f, 1.0f, -2.0f};
  const glm::quat turn = gf::EulerDegrees({0.0f, 0.0f, 30.0f});
  ball->transform().SetPositionAndRotation(at, turn);
  EXPECT_EQ(ball->transform().localPosition(), at);
  EXPECT_EQ(ball->transform().localRotation(), turn);
  parent->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  parent->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  ball->transform().SetPositionAndRotation(at, turn);
  const glm::vec3 world = ball->transform().position();
  EXPECT_NEAR(glm::distance(world, at), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(ball->transform().rotation(), turn), 1.0f, 1e-5f);
}

// A version kept while the matrix is dirty (the physics write-back's) must still move on with any
// change at or above the transform, however many changes went unread before it was kept.
TEST_F(SceneTest, AKeptVersionMovesOnWithAnyChangeAbove) {
  struct Case {
    int moved;        // 0 the ball, 1 its parent, 2 the parent's parent
    int unreadMoves;  // moves of the ball nothing read before its version was kept
  };
  for (const Case& c : {Case{0, 0}, Case{0, 2}, Case{1, 0}, Case{1, 2}, Case{2, 0}, Case{2, 2}}) {
    SCOPED_TRACE(testing::Message() << "moved " << c.moved << " after " << c.unreadMoves);
    auto* grand = gf::GameObject::Create("grand");
    auto* parent = gf::GameObject::Create("parent", &grand->transform());
    auto* ball = gf::GameObject::Create("ball", &parent->transform());
    (void)ball->transform().localToWorld();
    for (int i = 0; i < c.unreadMoves; ++i) ball->transform().SetLocalPosition({1.0f + i, 0.0f, 0.0f});
    grand->transform().SetLocalScale({2.0f, 2.0f, 2.0f});  // the whole chain dirty and unread
    const uint16_t kept = ball->transform().KeepWorldVersion();
    const std::array<gf::GameObject*, 3> chain{ball, parent, grand};
    chain[static_cast<size_t>(c.moved)]->transform().SetLocalPosition({0.0f, 7.0f, 0.0f});
    EXPECT_NE(ball->transform().worldVersion(), kept);
    gf::GameObject::Destroy(grand);
  }
}

TEST_F(SceneTest, AnObjectMayDestroyItselfDuringItsUpdate) {
  auto* doomed = gf::GameObject::Create("doomed");
  doomed->AddComponent<SelfDestroyer>();
  auto* child = gf::GameObject::Create("child", &doomed->transform());
  child->AddComponent<Probe>("c");
  auto* other = gf::GameObject::Create("other");
  other->AddComponent<Probe>("o");
  // The object is destroyed in the middle of this pass, and the others must still get their turn.
  // The second update, after the freeing, shows that the scene can go on without it.
  gf::Scene::Get().Update(0.1f);
  gf::Scene::Get().FreeDestroyed();
  gf::Scene::Get().Update(0.1f);
  // Only "other" is left, since the child goes together with its parent.
  EXPECT_EQ(gf::Scene::Get().roots().size(), 1u);
  // The child, created before the other object, runs its first update before the parent is gone.
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "c.OnDestroy"), gCalls.end());
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "o.Update"), 2);
}

TEST_F(SceneTest, TemplatesBuildTreesWithRegisteredComponents) {
  // The function registered under a type name receives the JSON entry of its component and reads
  // its settings from there, with "?" for a missing tag.
  gf::TemplateLibrary::Get().RegisterComponent(
      "Probe", [](gf::GameObject& o, const nlohmann::json& d) { o.AddComponent<Probe>(d.value("tag", "?")); });
  const auto desc = nlohmann::json::parse(R"({
    "name": "Tile", "position": [1, 2, 3], "scale": [2, 2, 2],
    "components": [{"type": "Probe", "tag": "t"}, {"type": "Unknown"}],
    "children": [{"name": "Top", "active": false}]})");
  // The entry of type "Unknown" has nothing registered for it and must not stop the rest of the
  // tree from being built.
  auto* tile = gf::TemplateLibrary::Get().Build(desc, nullptr);
  EXPECT_EQ(tile->name(), "Tile");
  EXPECT_EQ(tile->transform().localPosition(), glm::vec3(1, 2, 3));
  ASSERT_NE(tile->Find("Top"), nullptr);
  EXPECT_FALSE(tile->Find("Top")->activeSelf());
  ASSERT_NE(tile->GetComponent<Probe>(), nullptr);
  // Made while the tree was inactive, enabled once it was whole.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

}  // namespace
