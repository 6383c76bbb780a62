/*
 * Exercises the object pool against three factories registered with the template library. The
 * factories count what they build by path, so a reused object can be told from a new one. Objects
 * go out through Get and come back through Recycle, and some of them can be handed out again only
 * once NextFrame has run. SetUp has to register the factories before a test asks for a path, and
 * it clears the static counter because that outlives a single test.
 */
#include "frame/ObjectPool.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "support/FreshGameTest.h"

#include <map>
#include <string>

namespace {

class ObjectPoolTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    made.clear();
    for (const char* path : {"FX/fx_Merge", "Other/fx_Merge", "BallModule/ball/ball_03"}) {
      // Captures the pointer by value. The string literals it points to last for the whole
      // program, so the factory stays usable after the loop ends.
      gf::TemplateLibrary::Get().RegisterFactory(path, [path](gf::Transform* parent) {
        ++made[path];
        gf::GameObject* o = gf::GameObject::Create("template", parent);
        // A placement other than zero shows whether Get kept the template's position or its reset
        // flag cleared it.
        o->transform().SetLocalPosition({1, 2, 3});
        return o;
      });
    }
    ObjectPool::Instance().Init();
  }
  static void NextFrame() {
    gf::time::BeginFrame(1.0f / 60.0f);
    gf::RoutineHost::StepAll();
  }
  static inline std::map<std::string, int> made;
};

TEST_F(ObjectPoolTest, NewCopyIsNamedActiveAndPlacedUnderThePool) {
  auto& pool = ObjectPool::Instance();
  gf::GameObject* o = pool.Get("FX", "fx_Merge", false);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name(), "fx_Merge(Clone)");
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(&o->transform(), pool.PoolTrans()->GetChild(0));
  EXPECT_EQ(o->transform().localPosition(), glm::vec3(1, 2, 3));

  // A name may hold folders itself; the reset flag clears the local placement.
  gf::GameObject* ball = pool.Get("BallModule/ball/ball_03", true);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->name(), "BallModule/ball/ball_03(Clone)");
  EXPECT_EQ(ball->transform().localPosition(), glm::vec3(0));
}

TEST_F(ObjectPoolTest, FirstRecycleIsAvailableAtOnceLaterOnesFromTheNextFrame) {
  auto& pool = ObjectPool::Instance();
  gf::GameObject* a = pool.Get("FX", "fx_Merge", false);
  gf::GameObject* b = pool.Get("FX", "fx_Merge", false);
  pool.Recycle(a, false);  // makes the pool: available now
  pool.Recycle(b, false);  // into an existing pool: next frame
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());

  gf::GameObject* parent = gf::GameObject::Create("Board");
  EXPECT_EQ(pool.Get("FX", "fx_Merge", &parent->transform(), false), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->parent(), parent);
  gf::GameObject* fresh = pool.Get("FX", "fx_Merge", false);  // b is not back yet
  EXPECT_NE(fresh, b);
  // Three builds are a, b and fresh; the Get under parent reused a and added nothing.
  EXPECT_EQ(made["FX/fx_Merge"], 3);

  NextFrame();
  EXPECT_EQ(pool.Get("FX", "fx_Merge", false), b);
  EXPECT_EQ(made["FX/fx_Merge"], 3);
}

TEST_F(ObjectPoolTest, TemplatesAreCachedByNameWhateverTheFolder) {
  auto& pool = ObjectPool::Instance();
  pool.Get("FX", "fx_Merge", false);
  gf::GameObject* other = pool.Get("Other", "fx_Merge", false);
  EXPECT_EQ(other->name(), "fx_Merge(Clone)");
  // Both copies came from the FX template, since it was already cached as fx_Merge when the Other
  // folder was named.
  EXPECT_EQ(made["FX/fx_Merge"], 2);
  EXPECT_EQ(made["Other/fx_Merge"], 0);

  // After Clear the next load goes to the named folder again.
  pool.Clear();
  pool.Get("Other", "fx_Merge", false);
  EXPECT_EQ(made["Other/fx_Merge"], 1);
}

TEST_F(ObjectPoolTest, MissingTemplateGivesNothingAndSaysSo) {
  gf::log::ScopedCapture log;
  EXPECT_EQ(ObjectPool::Instance().Get("FX", "nothing_here", false), nullptr);
  EXPECT_TRUE(log.Contains("FX/nothing_here"));
}

}  // namespace
