/*
 * Builds small bursts from bare objects and checks how their pieces are launched, shrunk and put
 * back. Make hangs the pieces under a new root before it adds the component, and Run moves the
 * clock and steps that one burst by hand, so no scene or physics takes part. The tests cover both
 * modes: thrown, with gravity, and eased, with useGravity off.
 */
#include "support/FreshGameTest.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "rendering/DebrisBurst.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

class DebrisBurstTest : public FreshGameTest {
 protected:
  // A burst component at the origin with pieces at the given local positions.
  DebrisBurst* Make(std::initializer_list<glm::vec3> pieces) {
    gf::GameObject* root = gf::GameObject::Create("shell", nullptr);
    int k = 0;
    for (const glm::vec3& p : pieces) {
      gf::GameObject* piece = gf::GameObject::Create("piece" + std::to_string(k++), &root->transform());
      piece->transform().SetLocalPosition(p);
    }
    return root->AddComponent<DebrisBurst>();
  }
  static void Run(DebrisBurst& burst, float seconds, float dt = 0.02f) {
    // The small margin stops rounding in the summed t from adding a frame: 0.3 s at 0.02 s must be
    // 15 steps.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
      gf::time::BeginFrame(dt);
      burst.ViewUpdate();
    }
  }
};

// With no randomness a piece flies straight away from the centre (plus the upward push in the
// thrown mode); a piece at the centre still gets a direction from the random change alone.
TEST_F(DebrisBurstTest, PiecesFlyAwayFromTheCentre) {
  // The centre is the root's origin, not the mean of the pieces: a mean at x = 0.5 would push the
  // second piece towards -x instead of leaving it still.
  DebrisBurst* burst = Make({{1, 0, 0}, {0, 0, 0}});
  burst->forceRandomness = 0.0f;
  burst->initialUpwardForce = 0.0f;
  burst->Burst();
  const glm::vec3 v = burst->Velocity(0);
  EXPECT_NEAR(glm::normalize(v).x, 1.0f, 1e-5f);
  EXPECT_GE(glm::length(v), 5.0f * 0.8f - 1e-4f);
  EXPECT_LE(glm::length(v), 5.0f * 1.2f + 1e-4f);
  EXPECT_EQ(burst->Velocity(1), glm::vec3(0.0f)) << "no randomness: the centre piece stays";

  DebrisBurst* random = Make({{0, 0, 0}});
  random->initialUpwardForce = 0.0f;
  random->Burst();
  EXPECT_GT(glm::length(random->Velocity(0)), 0.0f) << "the random change alone moves it";
}

TEST_F(DebrisBurstTest, ThrownPiecesFallShrinkAndComeBackOnRecycle) {
  DebrisBurst* burst = Make({{0.2f, 0.1f, 0.0f}});
  burst->burstDuration = 2.0f;
  burst->NeedDisappearAnim = true;
  burst->Burst();
  burst->Burst();  // ignored while bursting
  gf::Transform& piece = burst->Piece(0)->transform();
  // After 1.5 s of 2 s, half of the last second remains, hence scale 0.5; the tolerance covers one
  // frame of 0.02 s.
  Run(*burst, 1.5f);
  EXPECT_TRUE(burst->IsBursting());
  EXPECT_NEAR(piece.localScale().x, 0.5f, 0.03f) << "shrinks over the last second";
  EXPECT_GT(glm::distance(piece.localPosition(), glm::vec3(0.2f, 0.1f, 0.0f)), 1.0f);
  Run(*burst, 0.6f);
  EXPECT_FALSE(burst->IsBursting());
  burst->Recycle();
  EXPECT_EQ(piece.localPosition(), glm::vec3(0.2f, 0.1f, 0.0f));
  EXPECT_EQ(piece.localScale(), glm::vec3(1.0f));
}

TEST_F(DebrisBurstTest, EasedPiecesArriveInAThirdOfTheDuration) {
  DebrisBurst* burst = Make({{1, 0, 0}});
  burst->useGravity = false;
  burst->forceRandomness = 0.0f;
  burst->burstDuration = 0.9f;
  burst->NeedDisappearAnim = true;
  burst->Burst();
  // 0.9 s / 3 = 0.3 s, so the move has to be over exactly here.
  Run(*burst, 0.3f);
  EXPECT_FALSE(burst->IsBursting());
  // From x = 1 the eased piece travels 4 to 6 units in total, ending between 5 and 7.
  const float x = burst->Piece(0)->transform().localPosition().x;
  EXPECT_GE(x, 1.0f + 5.0f * 0.8f - 1e-3f);
  EXPECT_LE(x, 1.0f + 5.0f * 1.2f + 1e-3f);
  EXPECT_LT(burst->Piece(0)->transform().localScale().x, 1.0f) << "below 1 s the shrink starts at once";
}

TEST_F(DebrisBurstTest, NoPiecesAndNeverCollected) {
  DebrisBurst* empty = Make({});
  empty->useGravity = false;
  empty->Burst();
  Run(*empty, 0.02f);
  EXPECT_FALSE(empty->IsBursting()) << "eased with no pieces: over at the first step";
  DebrisBurst* thrown = Make({});
  thrown->Burst();
  // burstDuration keeps its default here; the two runs bracket it between 0.4 s and 0.6 s.
  Run(*thrown, 0.4f);
  EXPECT_TRUE(thrown->IsBursting());
  Run(*thrown, 0.2f);
  EXPECT_FALSE(thrown->IsBursting()) << "thrown: over by time";
  DebrisBurst* fresh = Make({{1, 0, 0}});
  // Recycle without an earlier Burst must leave the component idle.
  fresh->Recycle();
  EXPECT_FALSE(fresh->IsBursting());
}

}  // namespace
