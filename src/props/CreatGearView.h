// The new-gear prop counts twenty contacts, then gives a gear of the upgraded level (a coin
// toss picks income or ball gear) that flies from the prop to a free board cell. With no free
// cell (or only the cell of the gear being dragged) a gear pops up and falls away instead, and
// nothing is given; the 120 s cooldown runs either way.
#pragma once

#include "props/BasePropView.h"

namespace gf {
class TextMesh;
}
class PropAnimator;

class CreatGearView final : public BasePropView {
 public:
  static constexpr int32_t NeedColliderTime = 20;

  CreatGearView() : BasePropView(PropType::NewGear, 120) {}

  void SetData() override;
  void OnCollision(int32_t CylinderOrder, BallView& view) override;
  void ReWork() override;

  int32_t Remain() const { return RemainTime; }
  gf::TextMesh* RemainText() const { return txtRemain; }

 private:
  void RefreshText();
  void GiveGear();
  // The stand-in that shows a gear could not be placed.
  void ShowPlaceholder();

  int32_t RemainTime = NeedColliderTime;  // contacts still needed
  gf::TextMesh* txtRemain = nullptr;
  PropAnimator* animator = nullptr;
};
