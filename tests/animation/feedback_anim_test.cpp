/*
 * Steps two feedback animations frame by frame and reads the transform or the tint between steps.
 * Each test puts the rest value on the object before adding the animation, calls Play, then
 * advances frames while Running is true. Both animations must act inside Play itself and land
 * exactly on the rest value.
 */
#include "AnimTest.h"

#include "animation/FlashAnim.h"
#include "animation/SettleAnim.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

class FeedbackAnimTest : public AnimTest {};

TEST_F(FeedbackAnimTest, SettleStartsOffsetOvershootsAndEndsExactlyAtRest) {
  gf::GameObject* go = gf::GameObject::Create("column");
  go->transform().SetLocalPosition({0.5f, 2.0f, -1.0f});
  auto* settle = go->AddComponent<SettleAnim>();
  settle->Play(-0.8f);
  // Play applies the offset at once, before a frame has run: 2.0 - 0.8 = 1.2.
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 1.2f);
  bool overshot = false;
  int frames = 0;
  // The cap of 100 frames turns an animation that never ends into a failed count instead of a
  // hang.
  while (settle->Running() && frames < 100) {
    Frame(1.0f / 60.0f);
    overshot = overshot || go->transform().localPosition().y > 2.0f;
    ++frames;
  }
  EXPECT_TRUE(overshot);  // the bounce past rest
  EXPECT_EQ(frames, 18);  // 0.3 s
  EXPECT_EQ(go->transform().localPosition(), glm::vec3(0.5f, 2.0f, -1.0f));

  settle->Play(0.5f);
  // 0.05 s is well inside the 0.3 s run, so the object is still off its rest height when it is
  // switched off.
  Frame(0.05f);
  go->SetActive(false);  // a pooled object goes back at rest
  EXPECT_EQ(go->transform().localPosition().y, 2.0f);
}

TEST_F(FeedbackAnimTest, FlashFadesFromTheFlashTintBackToTheRestTint) {
  gf::GameObject* go = gf::GameObject::Create("cap");
  auto* renderer = go->AddComponent<gf::MeshRenderer>();
  renderer->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
  auto* flash = go->AddComponent<FlashAnim>();
  flash->Play();
  EXPECT_EQ(renderer->color(), flash->FlashColor);
  Frame(0.05f);
  EXPECT_GT(renderer->color().r, 0.5f);
  EXPECT_LT(renderer->color().r, flash->FlashColor.r);
  while (flash->Running()) Frame(0.05f);
  EXPECT_EQ(renderer->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

}  // namespace
