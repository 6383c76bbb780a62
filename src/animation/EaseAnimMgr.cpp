#include "animation/EaseAnimMgr.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace {
// Sits on every guarantee object and tells the manager when the object is destroyed: eases
// outlive the playing state, while the objects of a world do not.
class EaseGuard : public gf::Component {
 public:
  void OnDestroy() override {
    if (EaseAnimMgr::HasInstance()) EaseAnimMgr::Instance().ForgetGuarantee(&gameObject());
  }
};
}  // namespace

void EaseAnimMgr::Ease(float time, EaseType easeType, std::function<void(float)> action,
                       std::function<void()> onOver, gf::GameObject* guarantee) {
  if (guarantee != nullptr && guarantee->GetComponent<EaseGuard>() == nullptr) {
    guarantee->AddComponent<EaseGuard>();
  }
  EaseState state;
  state.guarantee = guarantee;
  state.time = time;
  state.easeType = easeType;
  state.action = std::move(action);
  state.OnOver = std::move(onOver);
  Views.Add(std::move(state));
}

void EaseAnimMgr::Update() {
  Views.Sweep([](EaseState& state) { return state.Update(); });
}

void EaseAnimMgr::ForgetGuarantee(const gf::GameObject* guarantee) {
  for (int32_t i = 0; i < Views.Count(); ++i) {
    EaseState& state = Views[i];
    if (state.guarantee == guarantee) {
      state.guarantee = nullptr;
      state.guaranteeLost = true;
    }
  }
}
