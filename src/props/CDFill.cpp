/*
 * Keeps one pooled ring for a prop and turns seconds left into a fill fraction. SetPos must run
 * before the ring can appear; until then, or if the pool gives nothing, Update, Show and Recycle
 * do nothing.
 */
#include "props/CDFill.h"

#include "frame/ObjectPool.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

#include <glm/gtc/quaternion.hpp>

void CDFill::SetPos(gf::Transform& modle, int32_t full) {
  // A ring already held goes back first, so a repeated call does not lose it.
  Clear();
  // Kept at 1 or more because Update divides by it: with full 15 and 7.5 s left, the fill is 0.5.
  LogStartShowTIme = full > 0 ? full : 1;
  TimeCountDownObj = ObjectPool::Instance().Get("item", "Fill", &modle, false);
  if (TimeCountDownObj == nullptr) return;
  const gf::Camera* camera = gf::Camera::Main();
  const glm::vec3 forward = camera != nullptr ? camera->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
  gf::Transform& t = TimeCountDownObj->transform();
  t.SetLocalPosition(-forward);
  t.SetLocalScale(glm::vec3(0.03f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  gf::GameObject* fill = TimeCountDownObj->Find("Fill");
  fillImg = fill != nullptr ? fill->GetComponent<gf::Image>() : nullptr;
  TimeCountDownObj->SetActive(false);
}

void CDFill::Update(float ContinueTime) {
  if (fillImg != nullptr) fillImg->SetFillAmount(ContinueTime / static_cast<float>(LogStartShowTIme));
}

void CDFill::Show() {
  if (TimeCountDownObj != nullptr) TimeCountDownObj->SetActive(true);
}

// Only hides the ring and keeps it for the next Show; Clear is what returns it to the pool.
void CDFill::Recycle() {
  if (TimeCountDownObj != nullptr) TimeCountDownObj->SetActive(false);
}

bool CDFill::IsShown() const { return TimeCountDownObj != nullptr && TimeCountDownObj->activeSelf(); }

void CDFill::Clear() {
  if (TimeCountDownObj == nullptr) return;
  ObjectPool::Instance().Recycle(TimeCountDownObj, true);
  TimeCountDownObj = nullptr;
  fillImg = nullptr;
}
