/*
 * Both helpers read the start scale once and hand EaseAnimMgr a closure that sets the scale from
 * it at each step.
 */
#include "animation/UtilScaleAnim.h"

#include "animation/EaseAnimMgr.h"
#include "platform/GameObject.h"

#include <algorithm>

namespace {
void StartScaleEase(gf::GameObject* go, float TO, float Time, std::function<void()> onOver,
                    EaseType easeType, bool clamp) {
  // Checked first because a null or inactive object starts no ease at all.
  if (go == nullptr || !go->activeInHierarchy()) return;
  gf::Transform* tr = &go->transform();
  const glm::vec3 from = tr->localScale();
  const glm::vec3 to(TO);
  EaseAnimMgr::Instance().Ease(
      Time, easeType,
      [tr, from, to, clamp](float c) {
        if (clamp) c = std::clamp(c, 0.0f, 1.0f);
        // From scale 1 to 1.2, c = 0.5 gives 1.1; unclamped, c = 1.1 gives 1.22.
        tr->SetLocalScale(from + (to - from) * c);
      },
      std::move(onOver), go);
}
}  // namespace

namespace Util {

void DoScaleAnim(gf::GameObject* go, float TO, float Time, std::function<void()> onOver) {
  StartScaleEase(go, TO, Time, std::move(onOver), EaseType::Sinhalf, true);
}

void DoScaleToAnim(gf::GameObject* go, float TO, float Time, std::function<void()> onOver,
                   EaseType easeType) {
  StartScaleEase(go, TO, Time, std::move(onOver), easeType, false);
}

}  // namespace Util
