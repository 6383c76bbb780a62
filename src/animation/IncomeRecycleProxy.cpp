#include "animation/IncomeRecycleProxy.h"

#include "animation/EaseAnimProxy.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

// Not on creation: the parts are children that a template adds after this behaviour.
void IncomeRecycleProxy::FindParts() {
  if (easeAnim != nullptr) return;
  image = gameObject().GetComponentInChildren<gf::MeshRenderer>(true);
  text = gameObject().GetComponentInChildren<gf::TextMesh>(true);
  easeAnim = gameObject().GetComponentInChildren<EaseAnimProxy>(true);
}

void IncomeRecycleProxy::OnEnable() {
  FindParts();
  RecycleProxy::OnEnable();
}

void IncomeRecycleProxy::SetLifeTime(float seconds) {
  FindParts();
  waitTime = seconds;
  if (easeAnim != nullptr) easeAnim->AnimTime = seconds;
}
