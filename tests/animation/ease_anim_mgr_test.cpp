/*
 * Checks how eases advance, end and are cut short, driving EaseAnimMgr and the scale helpers built
 * on it through Frame. An ease hands its action the curve's value at elapsed time over duration;
 * once that ratio passes 1 it calls the action a last time with the end value, then the end
 * callback. An ease tied to an object, its guarantee, stops without that callback when the object
 * is deactivated or destroyed.
 */
#include "AnimTest.h"

#include "animation/EaseAnimMgr.h"
#include "animation/EaseTool.h"
#include "animation/UtilScaleAnim.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "support/AllocCounter.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using ::testing::ElementsAre;

class EaseAnimMgrTest : public AnimTest {};

TEST_F(EaseAnimMgrTest, LastFrameCallsTheActionPastOneThenWithExactlyOne) {
  std::vector<float> seen;
  int overs = 0;
  EaseAnimMgr::Instance().Ease(
      0.5f, EaseType::Line, [&](float v) { seen.push_back(v); }, [&] { ++overs; });
  // Each frame adds 0.125 / 0.5 = 0.25, which floats hold exactly, so the list can be compared
  // without a tolerance.
  for (int i = 0; i < 4; ++i) Frame(0.125f);
  // Reaching exactly 1 is not yet the end.
  EXPECT_THAT(seen, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_EQ(overs, 0);
  Frame(0.125f);
  EXPECT_THAT(seen, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.0f));
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(EaseAnimMgr::Instance().Count(), 0);
  Frame(0.125f);
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(EaseAnimMgrTest, EaseStartedByAnActionRunsFromTheSameFrame) {
  std::vector<int> order;
  auto& mgr = EaseAnimMgr::Instance();
  mgr.Ease(0.1f, EaseType::Line, [&](float) { order.push_back(1); },
           [&] { mgr.Ease(1.0f, EaseType::Line, [&](float) { order.push_back(2); }); });
  // The first ease reaches 0.2 / 0.1 = 2, so its action runs twice, past the end and at the end.
  // Its end callback then starts the second ease, which gets its first call within the same
  // update.
  Frame(0.2f);
  EXPECT_THAT(order, ElementsAre(1, 1, 2));
  EXPECT_EQ(mgr.Count(), 1);
}

TEST_F(EaseAnimMgrTest, DeactivatingTheGuaranteeEndsTheEaseWithoutOnOver) {
  gf::GameObject* go = gf::GameObject::Create("gear");
  go->transform().SetLocalScale(glm::vec3(0.0f));
  bool over = false;
  Util::DoScaleToAnim(go, 1.0f, 0.5f, [&] { over = true; }, EaseType::OutBack);
  Frame(0.1f);
  const glm::vec3 scaled = go->transform().localScale();
  EXPECT_FLOAT_EQ(scaled.x, EaseTool::OutBack(0.2f));

  go->SetActive(false);
  gf::log::ScopedCapture log;
  Frame(0.1f);
  EXPECT_TRUE(log.Contains("强制结束"));
  EXPECT_FALSE(over);
  EXPECT_EQ(go->transform().localScale(), scaled);
  EXPECT_EQ(EaseAnimMgr::Instance().Count(), 0);
  // Ten more frames last twice the ease's duration, so an ease that was merely paused would finish
  // here and set the flag.
  go->SetActive(true);
  for (int i = 0; i < 10; ++i) Frame(0.1f);
  EXPECT_FALSE(over);
}

TEST_F(EaseAnimMgrTest, DestroyedGuaranteeIsNeverTouchedAgain) {
  gf::GameObject* go = gf::GameObject::Create("gear");
  Util::DoScaleToAnim(go, 2.0f, 0.5f, {}, EaseType::Line);
  Frame(0.1f);
  gf::GameObject::Destroy(go);
  // Freed before the next update, so the manager has to notice the loss without reading the
  // object.
  gf::Scene::Get().FreeDestroyed();  // the object's memory is gone now
  gf::log::ScopedCapture log;
  Frame(0.1f);
  EXPECT_TRUE(log.Contains("强制结束"));
  EXPECT_EQ(EaseAnimMgr::Instance().Count(), 0);
}

TEST_F(EaseAnimMgrTest, PulseOnAnInactiveObjectDoesNothing) {
  gf::GameObject* go = gf::GameObject::Create("slot");
  go->SetActive(false);
  bool over = false;
  Util::DoScaleAnim(go, 2.0f, 0.2f, [&] { over = true; });
  // Checked before the object is active again: the pulse was refused at the call, not left
  // waiting.
  EXPECT_EQ(EaseAnimMgr::Instance().Count(), 0);
  go->SetActive(true);
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_FALSE(over);
  EXPECT_EQ(go->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(EaseAnimMgrTest, PulseSwellsAndComesBackClamped) {
  gf::GameObject* go = gf::GameObject::Create("slot");
  int overs = 0;
  Util::DoScaleAnim(go, 2.0f, 1.0f, [&] { ++overs; });
  Frame(0.5f);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 2.0f);  // the top of Sinhalf
  // Without the clamp the scale would be 1 + sin(1.25π), about 0.29, for that call.
  Frame(0.75f);  // lerp 1.25: Sinhalf is negative there, clamped to the start scale
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-6f);
  EXPECT_EQ(overs, 1);
}

TEST_F(EaseAnimMgrTest, WarmUpdateAllocatesNothing) {
  auto& mgr = EaseAnimMgr::Instance();
  gf::GameObject* go = gf::GameObject::Create("gear");
  float sink = 0.0f;
  auto round = [&] {
    for (int i = 0; i < 64; ++i) {
      // Durations run from 0.05 to 0.4 s, and every second ease has a guarantee, so both kinds are
      // measured.
      mgr.Ease(0.05f * float(i % 8 + 1), EaseType::OutBack, [&sink](float v) { sink += v; }, {},
               i % 2 == 0 ? go : nullptr);
    }
  };
  // The first round lets the manager's storage grow to its working size.
  round();
  while (mgr.Count() > 0) Frame(0.02f);
  // Started before the counter exists, so the cost of creating the callbacks is not counted.
  round();
  gf::time::BeginFrame(0.02f);
  AllocCounter counter;
  // 30 frames of 0.02 s make 0.6 s, longer than the longest ease, so ending and removing eases is
  // measured too. Update is called directly to keep the scene's own work out of the count.
  for (int frame = 0; frame < 30; ++frame) {
    gf::time::BeginFrame(0.02f);
    mgr.Update();
  }
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_EQ(mgr.Count(), 0);
  // Shows that the actions really ran.
  EXPECT_GT(sink, 0.0f);
}

}  // namespace
