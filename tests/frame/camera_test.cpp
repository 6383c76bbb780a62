/*
 * Exercises the camera's vertical scrolling along the tower, then the geometry helpers of
 * CameraTool. A scroll message changes only a clamped goal height; the camera glides there during
 * CameraMgr's Update, while a world change or a refit moves it at once. The fixture sets up the
 * camera, the tower and the source of the bottom height before it calls init. Tests then choose
 * how many cylinders are built, since that count decides how low the goal may go.
 */
#include "frame/CameraMgr.h"
#include "frame/CameraTool.h"
#include "frame/MainCameraState.h"
#include "frame/Send.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "support/FreshGameTest.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kTop = 2.0f;

// A camera at height kTop and a tower whose cylinder n stands at y = −n.
class CameraTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    camera = gf::GameObject::Create("Main Camera")->AddComponent<gf::Camera>();
    camera->transform().SetPosition({0.0f, kTop, -10.0f});
    camera->SetPixelSize({720, 1280});
    std::vector<glm::vec3> tower;
    for (int n = 0; n < 40; ++n) tower.emplace_back(0.0f, -static_cast<float>(n), 0.0f);
    CylinderPosMgr::Instance().UnlockOrders[0] = tower;
    CameraMgr::Instance().bottomSource = [] { return CylinderPosMgr::Instance().LowestCylinderY(); };
    CameraMgr::Instance().init();
  }
  // The count sets the bottom of the range: Built(5) has cylinders 0 to 4 standing, so the lowest
  // is at y = −4.
  static void Built(int cylinders) {
    CylinderWorldInfoMgr::Instance().GetCurWorldInfo().SetHasCylineder(cylinders);
  }
  static void Shift(float dy) { Send::SendMsg(SendType::SetCameraY, MsgArgs{dy}); }
  // The cast is unchecked, so this may be called only while the main camera mode is current.
  static MainCameraState& Main() {
    return *static_cast<MainCameraState*>(CameraMgr::Instance().CurStage());
  }
  float Y() const { return camera->transform().position().y; }
  // BeginFrame must come first: Update takes no argument and glides by the time step set here.
  static void Frame(float dt) {
    gf::time::BeginFrame(dt);
    CameraMgr::Instance().Update();
  }

  gf::Camera* camera = nullptr;
};

TEST_F(CameraTest, InitDrivesTheMainCameraFromItsStartHeight) {
  EXPECT_EQ(CameraMgr::Instance().CurState(), CameraStateEnum::MainCamera);
  EXPECT_EQ(CameraMgr::Instance().CurCamera(), camera);
  EXPECT_FLOAT_EQ(Main().MaxCameraY, kTop);
  EXPECT_FLOAT_EQ(Main().Goal, kTop);
}

TEST_F(CameraTest, GoalIsClampedBetweenTopAndLowestBuiltCylinder) {
  struct Case {
    int built;
    float shift;
    float goal;
  };
  const Case cases[] = {
      {5, -3.0f, -1.0f},    // inside the range
      {5, -30.0f, -4.0f},   // stops at cylinder 4
      {5, 3.0f, kTop},      // never above the start
      {1, -30.0f, 0.0f},    // only the first layer: stops at its height
      {0, -30.0f, kTop},    // nothing built: no range below the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "built " << c.built << " shift " << c.shift);
    Built(c.built);
    // Shifts add to the goal, so without this reset the second case would start from −1 instead of
    // 2.
    Main().Goal = kTop;
    Shift(c.shift);
    EXPECT_FLOAT_EQ(Main().Goal, c.goal);
  }
}

// The only layer stands at 9, above the top at 2, so bottom and top would be the wrong way round.
// The top wins, and the goal stays at 2.
TEST_F(CameraTest, LowestLayerAboveTheTopCollapsesTheRange) {
  CylinderPosMgr::Instance().UnlockOrders[0] = {glm::vec3(0.0f, 9.0f, 0.0f)};
  Built(1);
  Shift(-5.0f);
  EXPECT_FLOAT_EQ(Main().Goal, kTop);
}

TEST_F(CameraTest, ShiftsOfOneFrameAddUpBeforeTheCameraMoves) {
  Built(30);
  Shift(-1.0f);
  Shift(-2.5f);
  EXPECT_FLOAT_EQ(Y(), kTop);
  EXPECT_FLOAT_EQ(Main().Goal, kTop - 3.5f);
  // One second allows 30 units, more than the 3.5 that both shifts ask for, so a single frame
  // arrives.
  Frame(1.0f);
  EXPECT_FLOAT_EQ(Y(), kTop - 3.5f);
}

TEST_F(CameraTest, GlidesAtThirtyUnitsASecondAndStopsExactlyOnTheGoal) {
  Built(30);
  Shift(-5.0f);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(Y(), kTop - 3.0f);
  Frame(0.1f);  // 1 unit left, 3 allowed: lands on the goal
  // Compared exactly, not within a tolerance: the last step has to end on the goal itself, with no
  // remainder and no overshoot.
  EXPECT_EQ(Y(), Main().Goal);
  Frame(0.1f);
  EXPECT_EQ(Y(), Main().Goal);
  // Upwards the same.
  Shift(4.0f);
  Frame(0.05f);
  EXPECT_FLOAT_EQ(Y(), kTop - 5.0f + 1.5f);
}

TEST_F(CameraTest, WorldChangePutsTheCameraOnTopAtOnce) {
  Built(30);
  Shift(-10.0f);
  Frame(0.2f);
  // 0.2 seconds cover 6 of the 10 units, so the message arrives in the middle of a glide and has
  // to reset both height and goal.
  ASSERT_LT(Y(), kTop - 1.0f);
  gf::log::ScopedCapture log;
  Send::SendMsg(SendType::WorldChange, MsgArgs{1});
  EXPECT_FLOAT_EQ(Y(), kTop);
  EXPECT_FLOAT_EQ(Main().Goal, kTop);
  EXPECT_TRUE(log.Contains("OnWorldChange"));
}

TEST_F(CameraTest, RefitMovesTheRangeAndKeepsTheScrolledDistance) {
  Built(30);
  Shift(-4.0f);
  Frame(1.0f);
  ASSERT_FLOAT_EQ(Y(), kTop - 4.0f);
  // The camera was 4 below the old top at 2, so it ends 4 below the new top at 5, at height 1,
  // without a frame in between.
  Main().Refit(kTop + 3.0f, -20.0f);
  EXPECT_FLOAT_EQ(Main().MaxCameraY, kTop + 3.0f);
  EXPECT_FLOAT_EQ(Y(), kTop - 1.0f);
  EXPECT_FLOAT_EQ(Main().Goal, kTop - 1.0f);
  EXPECT_FLOAT_EQ(camera->transform().position().z, -20.0f);
  // A top lower than the tower's bottom leaves the camera on the new top.
  Main().Refit(-50.0f, -20.0f);
  EXPECT_FLOAT_EQ(Y(), -50.0f);
  EXPECT_FLOAT_EQ(Main().Goal, -50.0f);
}

TEST_F(CameraTest, BottomLiftRaisesTheBottomAndACameraNearItFollowsNewLayersDown) {
  const auto newLayer = [](int cylinders) {
    // The count changes before the message goes out, so its listeners already find the new lowest
    // cylinder.
    Built(cylinders);
    Send::SendMsg(SendType::UnlockCylineder, MsgArgs{0, 1});
  };
  Main().BottomLift = 3.0f;
  Built(10);  // lowest cylinder at −9: the bottom at −6
  Shift(-100.0f);
  Frame(1.0f);
  ASSERT_FLOAT_EQ(Y(), -6.0f);
  newLayer(12);  // two rows further down
  EXPECT_FLOAT_EQ(Main().Goal, -8.0f);
  // Further up than the reach, the camera stays where the player put it.
  Shift(MainCameraState::FollowReach + 1.0f);
  Frame(1.0f);
  // The bottom drops to −13 + 3 = −10, but the goal is one unit beyond FollowReach from the old
  // bottom at −8, so it stays.
  newLayer(14);
  EXPECT_FLOAT_EQ(Main().Goal, -8.0f + MainCameraState::FollowReach + 1.0f);
}

TEST_F(CameraTest, UnknownModeChangesNothingAndNoneStopsScrolling) {
  gf::log::ScopedCapture log;
  CameraMgr::Instance().ChangeState(static_cast<CameraStateEnum>(7));
  EXPECT_EQ(CameraMgr::Instance().CurState(), CameraStateEnum::MainCamera);
  EXPECT_TRUE(log.Contains("CameraMgr No Contains State:"));
  Built(30);
  // Taken before the switch to None, because Main() relies on the current stage being the main
  // camera's.
  MainCameraState& main = Main();
  CameraMgr::Instance().ChangeState(CameraStateEnum::None);
  Shift(-5.0f);  // nobody listens now
  EXPECT_FLOAT_EQ(main.Goal, kTop);
}

TEST_F(CameraTest, BoardPointIsWhereTheRayMeetsTheBoard) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    camera->SetOrthographic(ortho);
    // The point lies on the board plane z = 0; only then can the ray through its screen position
    // lead back to it.
    const glm::vec3 world(1.5f, 0.5f, 0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec3 hit = CameraTool::BoardPoint(glm::vec2(screen));
    EXPECT_NEAR(hit.x, world.x, 1e-3f);
    EXPECT_NEAR(hit.y, world.y, 1e-3f);
    EXPECT_NEAR(hit.z, 0.0f, 1e-5f);
  }
}

TEST_F(CameraTest, TruncatedLinesMeetsTheAxisPlaneOrLogsAParallelLine) {
  const glm::vec3 origin(1.0f, 2.0f, -4.0f);
  // Axis 2 is z: from −4 to 0 at 2 per step takes 2 steps, so x becomes 1 + 2 · 1 = 3. The
  // overload without an axis meets a plane of constant y.
  EXPECT_EQ(CameraTool::TruncatedLines(2, origin, {1.0f, 0.0f, 2.0f}, 0.0f), glm::vec3(3.0f, 2.0f, 0.0f));
  EXPECT_EQ(CameraTool::TruncatedLines(origin, {0.0f, -1.0f, 1.0f}, 0.0f), glm::vec3(1.0f, 0.0f, -2.0f));
  gf::log::ScopedCapture log;
  EXPECT_EQ(CameraTool::TruncatedLines(2, origin, {1.0f, 1.0f, 0.0f}, 0.0f), origin);
  // The divisor is not zero here, but 4 divided by it overflows a float, so the line must count as
  // parallel too.
  EXPECT_EQ(CameraTool::TruncatedLines(2, origin, {1.0f, 1.0f, 1e-45f}, 0.0f), origin);
  EXPECT_TRUE(log.Contains("被除数是0"));
}

TEST_F(CameraTest, PointInsideQuadCountsTheEdgesAsInside) {
  const glm::vec2 a(0, 0), b(2, 0), c(2, 2), d(0, 2);
  EXPECT_TRUE(CameraTool::IsPointInsideQuad({1, 1}, a, b, c, d));
  EXPECT_TRUE(CameraTool::IsPointInsideQuad({2, 1}, a, b, c, d));
  EXPECT_TRUE(CameraTool::IsPointInsideQuad({1, 1}, a, d, c, b));  // either winding
  EXPECT_FALSE(CameraTool::IsPointInsideQuad({3, 1}, a, b, c, d));
  EXPECT_FALSE(CameraTool::IsPointInsideQuad({1, -0.1f}, a, b, c, d));
}

}  // namespace
