// The floating income label: a coin image and a text that rise (EaseAnimProxy) and return
// themselves to the pool. SetLifeTime sets both the rise and the wait, so that crowded labels
// live shorter.
#pragma once

#include "animation/RecycleProxy.h"

namespace gf {
class MeshRenderer;
class TextMesh;
}  // namespace gf
class EaseAnimProxy;

class IncomeRecycleProxy : public RecycleProxy {
 public:
  gf::MeshRenderer* image = nullptr;  // the coin, in the object's tree
  gf::TextMesh* text = nullptr;       // the amount, in the object's tree
  EaseAnimProxy* easeAnim = nullptr;  // the rise, on the text's object

  void SetLifeTime(float seconds);

  void OnEnable() override;

 private:
  void FindParts();
};
