// The frame-driven eases: Ease starts one, Update (called once a frame by the playing state)
// advances them all and drops the finished ones. Once warm, Update allocates nothing.
//
//   EaseAnimMgr::Instance().Ease(0.5f, EaseType::OutBack,
//                                [tr](float v) { tr->SetLocalScale(glm::vec3(v)); }, {}, go);
#pragma once

#include "animation/EaseState.h"
#include "animation/EaseType.h"
#include "frame/Singleton.h"
#include "frame/ViewList.h"

#include <functional>

namespace gf {
class GameObject;
}

class EaseAnimMgr : public Singleton<EaseAnimMgr> {
 public:
  // time: duration in seconds. guarantee: the ease ends silently once this object is inactive.
  void Ease(float time, EaseType easeType, std::function<void(float)> action,
            std::function<void()> onOver = {}, gf::GameObject* guarantee = nullptr);
  void Update();

  int32_t Count() const { return Views.Count(); }
  // Called when a guarantee object is destroyed: its eases must not touch it again.
  void ForgetGuarantee(const gf::GameObject* guarantee);

 private:
  ViewList<EaseState> Views;
};
