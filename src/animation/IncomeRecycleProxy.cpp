/*
 * Keeps one list, shared by all labels, of those still open to merges. Open stamps a label and
 * lists it, and FindOpen discards expired entries before returning the first match. The list holds
 * raw pointers, so Close must remove a label on disable and on destruction.
 */
#include "animation/IncomeRecycleProxy.h"

#include "animation/EaseAnimProxy.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/Time.h"
#include "platform/render/TextMesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace {
// The labels open to merges; a handful at most, since each stays open for MergeTime.
std::vector<IncomeRecycleProxy*>& OpenLabels() {
  static std::vector<IncomeRecycleProxy*> labels;
  return labels;
}
}  // namespace

// Not on creation: the parts are children that a template adds after this behaviour.
void IncomeRecycleProxy::FindParts() {
  // easeAnim marks the search as done; while it is null, each call searches again.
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
  // The lifetime may be set before the first enable, so the parts are looked up here too.
  FindParts();
  waitTime = seconds;
  if (easeAnim != nullptr) easeAnim->AnimTime = seconds;
}

void IncomeRecycleProxy::Open(glm::vec3 spot, double amount, float mul) {
  spot_ = spot;
  amount_ = amount;
  mul_ = mul;
  openedAt_ = gf::time::Now();
  auto& open = OpenLabels();
  // A label reopened while still listed only gets fresh values, not a second entry.
  if (std::find(open.begin(), open.end(), this) == open.end()) open.push_back(this);
}

IncomeRecycleProxy* IncomeRecycleProxy::FindOpen(glm::vec3 spot, float mul) {
  const double now = gf::time::Now();
  auto& open = OpenLabels();
  std::erase_if(open, [now](const IncomeRecycleProxy* p) { return now - p->openedAt_ > MergeTime; });
  for (IncomeRecycleProxy* p : open) {
    // The multiplier must match exactly, since one label applies a single multiplier to its whole
    // sum.
    if (p->mul_ == mul && glm::distance(p->spot_, spot) <= MergeDistance) return p;
  }
  return nullptr;
}

void IncomeRecycleProxy::Close() { std::erase(OpenLabels(), this); }

void IncomeRecycleProxy::OnDisable() { Close(); }

void IncomeRecycleProxy::OnDestroy() { Close(); }
