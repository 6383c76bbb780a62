// The tween library: values over time, completion and killing, sequences, paths, handles that
// outlive their tween or its target, and warm frames without heap use.
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "support/AllocCounter.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gf {
namespace {

// Gives each test one object to animate and moves time by hand through TweenRunner::Step, so
// results depend on step counts and not on a clock.
class TweenTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    object_ = GameObject::Create("Target");
  }
  // Takes whole steps of dt, so five for Run(0.5f) and none for Run(0.0f). The 1e-4 margin absorbs
  // rounding in t: without it, a sum just under the end would let one extra step run.
  static void Run(float seconds, float dt = 0.1f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) TweenRunner::Get().Step(dt);
  }
  // Goes through object_ on each call, so it must not be used once a test has destroyed the
  // object.
  Transform& T() { return object_->transform(); }
  GameObject* object_ = nullptr;
};

void ExpectVec(const glm::vec3& v, const glm::vec3& want) {
  EXPECT_NEAR(v.x, want.x, 1e-4f);
  EXPECT_NEAR(v.y, want.y, 1e-4f);
  EXPECT_NEAR(v.z, want.z, 1e-4f);
}

TEST_F(TweenTest, EachKindMovesItsValueFromWhereItStartsToTheTarget) {
  auto* group = object_->AddComponent<CanvasGroup>();
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  T().SetParent(&parent->transform(), false);
  T().SetLocalPosition({0, 2, 0});
  T().SetLocalScale(glm::vec3(0.0f));
  group->SetAlpha(0.0f);

  tween::LocalMove(T(), {0, 4, 0}, 1.0f);
  tween::Scale(T(), 1.0f, 1.0f);
  tween::Fade(*group, 1.0f, 1.0f);
  Run(0.5f);
  ExpectVec(T().localPosition(), {0, 3, 0});
  ExpectVec(T().localScale(), glm::vec3(0.5f));
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
  // Brings the total to 1.1 s, past the 1 s duration, so the values must stop at their targets and
  // the finished tweens must leave the runner.
  Run(0.6f);
  ExpectVec(T().localPosition(), {0, 4, 0});
  ExpectVec(T().localScale(), glm::vec3(1.0f));
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_EQ(TweenRunner::Get().ActiveCount(), 0u);

  // Move aims at a world position: with the parent at x = 10, reaching world x = 20 means a local
  // x of 10.
  tween::Move(T(), {20, 0, 0}, 0.2f);
  Run(0.2f);
  ExpectVec(T().position(), {20, 0, 0});
  ExpectVec(T().localPosition(), {10, 0, 0});
}

TEST_F(TweenTest, EaseShapesTheWayButNotTheEnd) {
  tween::LocalMove(T(), {1, 0, 0}, 1.0f).SetEase(Ease::InQuad);
  Run(0.5f);
  EXPECT_NEAR(T().localPosition().x, 0.25f, 1e-4f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(T().localPosition().x, 1.0f);

  // Runs from 1 back to 0, so at half time the cubic has covered 0.5 * 0.5 * 0.5 = 0.125 of the
  // way and x is 0.875.
  tween::LocalMove(T(), {0, 0, 0}, 1.0f).SetEase([](float t) { return t * t * t; });
  Run(0.5f);
  EXPECT_NEAR(T().localPosition().x, 1.0f - 0.125f, 1e-4f);
}

TEST_F(TweenTest, CompletionAndKilling) {
  struct Case {
    const char* what;
    bool kill;
    bool complete;
    float x;  // after half the time, then the kill
    int callbacks;
  };
  const Case cases[] = {
      {"runs to its end", false, false, 1.0f, 1},
      {"plain kill keeps the value and skips the callback", true, false, 0.5f, 0},
      {"kill with complete jumps to the end and calls back", true, true, 1.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    T().SetLocalPosition({0, 0, 0});
    int calls = 0;
    Tween t = tween::LocalMove(T(), {1, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
    Run(0.5f);
    if (c.kill) t.Kill(c.complete);
    EXPECT_FALSE(c.kill && t.IsActive());
    // Run(0.0f) takes no step, so a killed tween is read just as Kill left it; the one left alone
    // gets 1.1 s in all and finishes.
    Run(c.kill ? 0.0f : 0.6f);
    EXPECT_NEAR(T().localPosition().x, c.x, 1e-4f);
    Run(1.0f);
    EXPECT_EQ(calls, c.callbacks);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(calls, c.callbacks);
  }
}

// If a handle knew just its slot, first.Kill() would end the second tween once that one had taken
// over the slot.
TEST_F(TweenTest, AnOldHandleStaysDeadWhenItsSlotIsReused) {
  Tween first = tween::Scale(T(), 2.0f, 0.1f);
  first.Kill();
  Tween second = tween::Scale(T(), 3.0f, 1.0f);
  EXPECT_FALSE(first.IsActive());
  first.Kill();
  EXPECT_TRUE(second.IsActive());
}

TEST_F(TweenTest, SequencePlaysStepsInOrderWithPausesAndCallbacks) {
  std::vector<std::string> log;
  auto* group = object_->AddComponent<CanvasGroup>();
  Sequence s = tween::NewSequence();
  s.Append(tween::LocalMove(T(), {1, 0, 0}, 0.5f).OnComplete([&] { log.push_back("moved"); }))
      .Join(tween::Fade(*group, 0.0f, 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("paused"); })
      .Append(tween::LocalMove(T(), {1, 1, 0}, 0.5f));
  s.OnComplete([&] { log.push_back("done"); });
  // The joined fade and the callback add no time: 0.5 for the first move, 0.5 for the pause and
  // 0.5 for the last move. The runs below stop at 0.3, 0.8, 1.1 and 1.6 s: one inside each part
  // and one past the end.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);

  Run(0.3f);
  EXPECT_GT(T().localPosition().x, 0.0f);
  EXPECT_LT(group->alpha(), 1.0f) << "joined steps run together";
  Run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved"}));
  ExpectVec(T().localPosition(), {1, 0, 0});
  Run(0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "paused"}));
  EXPECT_GT(T().localPosition().y, 0.0f) << "the last step starts from where the first left off";
  Run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "paused", "done"}));
  ExpectVec(T().localPosition(), {1, 1, 0});
  EXPECT_EQ(TweenRunner::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillingASequenceWithCompleteRunsItsPendingSteps) {
  std::vector<std::string> log;
  Sequence s = tween::NewSequence();
  s.AppendInterval(1.0f).AppendCallback([&] { log.push_back("late"); }).Append(tween::LocalMove(T(), {5, 0, 0}, 1.0f));
  Run(0.2f);
  // At 0.2 s the sequence is still in its pause, so the callback and the move have yet to start;
  // both must take effect inside Kill, with no further step.
  s.Kill(true);
  EXPECT_EQ(log, (std::vector<std::string>{"late"}));
  ExpectVec(T().localPosition(), {5, 0, 0});

  Sequence quiet = tween::NewSequence();
  quiet.AppendInterval(1.0f).AppendCallback([&] { log.push_back("never"); }).Append(tween::LocalMove(T(), {0, 0, 0}, 1.0f));
  quiet.Kill();
  // Three seconds outlast the 2 s sequence, so a step that survived the kill would log "never" or
  // pull x back to 0.
  Run(3.0f);
  EXPECT_EQ(log.size(), 1u);
  ExpectVec(T().localPosition(), {5, 0, 0});
  EXPECT_EQ(TweenRunner::Get().ActiveCount(), 0u) << "a killed sequence takes its steps with it";
}

TEST_F(TweenTest, PathPassesThroughEveryWaypointAndEndsOnTheLast) {
  const std::vector<glm::vec3> points{{1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  tween::Path(T(), points, 1.0f, PathSpace::Local);
  float nearest[3] = {1e9f, 1e9f, 1e9f};
  // The straight legs come to about 4.24 units, so at an even speed one of the 100 steps covers
  // about 0.042 and some sample lies within about 0.02 of each waypoint, under the 0.05 allowed.
  for (int i = 0; i < 100; ++i) {
    TweenRunner::Get().Step(0.01f);
    for (int k = 0; k < 3; ++k) nearest[k] = std::min(nearest[k], glm::length(T().localPosition() - points[k]));
  }
  for (float d : nearest) EXPECT_LT(d, 0.05f);
  ExpectVec(T().localPosition(), {3, 1, 0});
}

TEST_F(TweenTest, DestroyingTheTargetStopsItsTweensSilently) {
  int calls = 0;
  Tween t = tween::LocalMove(T(), {1, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
  Sequence s = tween::NewSequence();
  s.Append(tween::Scale(T(), 2.0f, 1.0f)).AppendCallback([&] { ++calls; });
  Run(0.2f);
  GameObject::Destroy(object_);
  // The handle must be dead as soon as Destroy returns, before the runner steps again.
  EXPECT_FALSE(t.IsActive());
  Run(2.0f);  // the sanitizers catch any touch of the freed object
  EXPECT_FALSE(s.IsActive()) << "the sequence carries on without the lost step";
  EXPECT_EQ(calls, 1) << "only the sequence's own callback ran";
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  Tween follow;
  Tween victim = tween::Scale(T(), 5.0f, 10.0f);
  tween::LocalMove(T(), {1, 0, 0}, 0.1f).OnComplete([&] {
    victim.Kill();
    // This runs inside Step. Twenty new tweens can make the runner's storage move, so a reference
    // to a slot held across the callback would dangle.
    for (int i = 0; i < 20; ++i) follow = tween::LocalMove(T(), {2, 0, 0}, 0.1f);  // grows the slots
  });
  Run(0.1f);
  EXPECT_TRUE(follow.IsActive());
  EXPECT_FALSE(victim.IsActive());
  ExpectVec(T().localPosition(), {1, 0, 0});  // a tween made during a step starts on the next
  Run(0.1f);
  ExpectVec(T().localPosition(), {2, 0, 0});
}

TEST_F(TweenTest, RunningTweensAllocateNothingOnceWarm) {
  auto* group = object_->AddComponent<CanvasGroup>();
  const std::vector<glm::vec3> points{{1, 1, 0}, {2, 0, 0}};
  tween::LocalMove(T(), {1, 0, 0}, 5.0f);
  tween::Fade(*group, 0.0f, 5.0f);
  tween::Path(T(), points, 5.0f);
  Sequence s = tween::NewSequence();
  s.Append(tween::Scale(T(), 2.0f, 5.0f)).AppendInterval(1.0f);
  // One step before counting leaves room for first-step allocations. The 20 counted steps bring
  // the total to 2.1 s, short of the 5 s durations, so no completion falls inside the count.
  TweenRunner::Get().Step(0.1f);
  AllocCounter c;
  for (int i = 0; i < 20; ++i) TweenRunner::Get().Step(0.1f);
  EXPECT_EQ(c.Count(), 0);
}

}  // namespace
}  // namespace gf
