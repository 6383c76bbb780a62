// The floating income label: a coin image and a text that rise (EaseAnimProxy) and return
// themselves to the pool. SetLifeTime sets both the rise and the wait, so that crowded labels
// live shorter. A label just shown takes in the amounts that land on its spot in the same
// moment, so a burst of hits reads as one sum instead of a blur of stacked numbers.
#pragma once

#include "animation/RecycleProxy.h"

#include <glm/vec3.hpp>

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

  static constexpr double MergeTime = 0.1;       // seconds: "the same moment"
  static constexpr float MergeDistance = 0.35f;  // world units: "the same spot"

  void SetLifeTime(float seconds);
  // Starts showing amount (times mul) at spot, open to merges from now.
  void Open(glm::vec3 spot, double amount, float mul);
  double amount() const { return amount_; }
  void Add(double amount) { amount_ += amount; }
  // A label opened less than MergeTime ago at about spot with the same multiplier, or none.
  static IncomeRecycleProxy* FindOpen(glm::vec3 spot, float mul);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void Close();

  double amount_ = 0.0;
  glm::vec3 spot_{0.0f};
  float mul_ = 1.0f;
  double openedAt_ = 0.0;
};
