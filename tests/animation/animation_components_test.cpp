/*
 * Checks the animation components on a fresh game: the fixed-rate stepper, the two shakes, the
 * timed return to the pool and loading from a template. Most tests create an object, add the
 * component and advance time with Frame, so each expected value follows from the sum of the frame
 * times. The recycle test shares file-level variables with its message handler and resets them
 * itself.
 */
#include "AnimTest.h"

#include "animation/AnimationComponents.h"
#include "animation/EaseTool.h"
#include "animation/FixedRateStep.h"
#include "animation/RecycleProxy.h"
#include "animation/RotateProxy.h"
#include "animation/ShockAnimProxy.h"
#include "animation/TransfomrShockAnim.h"
#include "frame/ObjectPool.h"
#include "frame/Send.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using nlohmann::json;

class AnimationComponentsTest : public AnimTest {};

// A step takes 0.25 s off the gathered time and leaves the rest for later frames. In the second
// case the sums are 0.25 (not above), 0.5 (taken, 0.25 left) and 0.35 (taken, 0.1 left). In the
// third, 0.6 s pays for a step in the first frame and, with 0.35 left, another in the second,
// although no time passes there.
TEST(FixedRateStepTest, TakesAtMostOneStepPerFrameOnceAWholeStepGathered) {
  struct Case {
    bool inclusive;
    float dts[3];
    bool taken[3];
  };
  const Case cases[] = {
      {true, {0.25f, 0.25f, 0.1f}, {true, true, false}},  // reaching one step is enough
      {false, {0.25f, 0.25f, 0.1f}, {false, true, true}},  // it must exceed it
      {true, {0.6f, 0.0f, 0.0f}, {true, true, false}},  // a long frame: the rest waits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inclusive);
    FixedRateStep step;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(step.Take(c.dts[i], 0.25f, c.inclusive), c.taken[i]) << i;
  }
}

TEST_F(AnimationComponentsTest, ShockSwingsAroundTheRestPositionAndEndsThere) {
  gf::GameObject* go = gf::GameObject::Create("column");
  go->transform().SetLocalPosition({2.0f, 1.0f, 0.0f});
  auto* shock = go->AddComponent<TransfomrShockAnim>();
  shock->CallShock();
  Frame(0.1f);
  // The phase starts at 2π and falls by 3 * dt / 0.5, here 0.6 per frame. The first offset is
  // sin(-0.6) * 0.5, about -0.28, so x is near 1.72.
  const float phase = 2.0f * EaseTool::PI - 3.0f * (0.1f / 0.5f);
  EXPECT_NEAR(go->transform().localPosition().x, 2.0f + std::sin(phase) * 0.5f, 1e-5f);
  // A restart would put the phase back to 2π - 0.6 and repeat the first offset; the next check
  // expects it to go on to 2π - 1.2.
  shock->CallShock();  // ignored while shaking
  Frame(0.1f);
  EXPECT_NEAR(go->transform().localPosition().x, 2.0f + std::sin(phase - 0.6f) * 0.5f, 1e-5f);

  // Starts at 2 for the frames already run; the limit of 100 keeps a shake that does not end from
  // hanging the test.
  int frames = 2;
  while (shock->Shaking() && frames < 100) {
    Frame(0.1f);
    ++frames;
  }
  EXPECT_EQ(frames, 11);  // 2π / 0.6 rounded up
  EXPECT_EQ(go->transform().localPosition(), glm::vec3(2.0f, 1.0f, 0.0f));

  shock->CallShock();
  Frame(0.1f);
  go->SetActive(false);  // disabling puts it back at rest
  EXPECT_EQ(go->transform().localPosition().x, 2.0f);
}

TEST_F(AnimationComponentsTest, ShockProxyRestsAtZeroAndStepsAtItsFixedRate) {
  gf::GameObject* go = gf::GameObject::Create("ScoreColumn");
  go->transform().SetLocalPosition({0.3f, 0.0f, 0.0f});
  auto* shock = go->AddComponent<ShockAnimProxy>();
  // Adding the component is enough to move x from 0.3 to 0, before any frame runs.
  EXPECT_EQ(go->transform().localPosition().x, 0.0f);
  shock->targetFrameRate = 4;  // steps of 0.25 s
  shock->CallShare();
  Frame(0.125f);
  Frame(0.125f);  // a gap of exactly one step is not enough
  EXPECT_EQ(go->transform().localPosition().x, 0.0f);
  // The gathered time is now 0.375 s, but the phase moves by one step of 0.25 s: 3 * 0.25 / 0.5 =
  // 1.5.
  Frame(0.125f);
  EXPECT_NEAR(go->transform().localPosition().x, std::sin(2.0f * EaseTool::PI - 1.5f) * 0.5f, 1e-5f);
}

// At file level because the handler is a plain function without captures. The label must be set
// before a message arrives, since the handler reads its active state at that moment.
int recycled = 0;
bool inactiveWhenSent = false;
gf::GameObject* label = nullptr;
void OnRecycleCoinUI(const MsgArgs&) {
  ++recycled;
  inactiveWhenSent = !label->activeSelf();
}

TEST_F(AnimationComponentsTest, RecycleProxyReturnsItsObjectAfterWaitTimeOncePerEnable) {
  gf::TemplateLibrary::Get().RegisterFactory(
      "item/coinCount", [](gf::Transform* parent) { return gf::GameObject::Create("t", parent); });
  ObjectPool::Instance().Init();
  Send::RegisterMsg(SendType::RecycleCoinUI, BroadcastCallBack::Of<&OnRecycleCoinUI>());
  recycled = 0;
  gf::GameObject* first = nullptr;

  struct Case {
    bool send;
    int messages;
  };
  // Both rounds use the same pooled object, first with the message off, then on.
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.send);
    label = ObjectPool::Instance().Get("item", "coinCount", false);
    ASSERT_NE(label, nullptr);
    if (first == nullptr) first = label;
    EXPECT_EQ(label, first);  // the recycled object is handed out again
    auto* proxy = label->GetComponent<RecycleProxy>();
    // In the second round the object comes back from the pool with its component still attached.
    if (proxy == nullptr) {
      proxy = label->AddComponent<RecycleProxy>();
    }
    proxy->EnableSendEvent = c.send;
    recycled = 0;
    Frame(0.5f);
    Frame(0.5f);
    // Only 1.0 s has passed since this Get. In the second round this also shows that the wait
    // starts again from zero.
    EXPECT_TRUE(label->activeSelf());
    Frame(0.5f);  // 1.5 s, the default wait
    EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(recycled, c.messages);
    if (c.send) {
      EXPECT_TRUE(inactiveWhenSent);
    }
    Frame(0.5f);
  }
}

TEST_F(AnimationComponentsTest, TemplatesReadFieldsAndKeepDefaultsForMissingOrBadOnes) {
  RegisterAnimationComponents();
  // Capturing starts before Build, because the warning about the bad "waitTime" is logged while
  // the template loads.
  gf::log::ScopedCapture log;
  gf::GameObject* go = gf::TemplateLibrary::Get().Build(
      json::parse(R"({"name": "fx", "components": [
        {"type": "RotateProxy", "speed": [0, 0, 90]},
        {"type": "RecycleProxy", "EnableSendEvent": true, "sendType": "RecycleCoinUI",
         "waitTime": "soon"},
        {"type": "TransfomrShockAnim", "EnableLimit": true, "targetFrameRate": 30}]})"),
      nullptr);
  auto* rotate = go->GetComponent<RotateProxy>();
  auto* recycle = go->GetComponent<RecycleProxy>();
  auto* shock = go->GetComponent<TransfomrShockAnim>();
  ASSERT_TRUE(rotate && recycle && shock);
  EXPECT_EQ(rotate->speed, glm::vec3(0, 0, 90));
  EXPECT_FALSE(rotate->isRandomStart);
  EXPECT_TRUE(recycle->EnableSendEvent);
  EXPECT_EQ(recycle->type, SendType::RecycleCoinUI);
  EXPECT_EQ(recycle->waitTime, 1.5f);
  EXPECT_TRUE(log.Contains("\"waitTime\" has the wrong type"));
  EXPECT_TRUE(shock->EnableLimit);
  EXPECT_EQ(shock->targetFrameRate, 30);
  EXPECT_EQ(shock->ShockOffset, 0.5f);
  EXPECT_EQ(shock->AnimTime, 0.5f);

  Frame(0.5f);
  // 90 degrees per second for 0.5 s.
  EXPECT_NEAR(go->transform().localEulerAngles().z, 45.0f, 1e-3f);
}

}  // namespace
