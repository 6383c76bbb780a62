// The golden egg counts fifteen contacts, then cracks: its shell bursts apart and it pays a
// fifteenth of the flying reward's value; 2 s later the shell grows back, and it rests until
// its 15 s cooldown ends.
#pragma once

#include "props/BasePropView.h"

namespace gf {
class TextMesh;
}
class DebrisBurst;
class PropAnimator;

class GoldEggView final : public BasePropView {
 public:
  static constexpr int32_t NeedColliderTime = 15;
  static constexpr float ShellBackDelay = 2.0f;  // seconds from the crack to the new shell

  GoldEggView() : BasePropView(PropType::GoldenEggs, 15) {}

  void SetData() override;
  void OnCollision(int32_t CylinderOrder, BallView& view) override;
  void FollowUpdate() override;
  void ReWork() override;

  // The cash one crack pays now.
  static double Payout();
  float Remain() const { return RemainTime; }
  gf::TextMesh* RemainText() const { return txtRemain; }
  DebrisBurst* Burst() const { return debrisBurst; }

 private:
  void RefreshText();
  void Crack();
  void GrowShell();
  void GrowPayText();

  float RemainTime = NeedColliderTime;  // contacts still needed
  DebrisBurst* debrisBurst = nullptr;
  gf::TextMesh* txtRemain = nullptr;
  PropAnimator* animator = nullptr;
  float shellBack = 0.0f;  // seconds until the shell grows back; 0: not pending
  // The payout text grows for 0.5 s, but only while it is still ours: a pooled text may go
  // back (and be handed out again) sooner.
  gf::GameObject* payText = nullptr;
  float payTextTime = 0.0f;
  float payTextLife = 0.0f;
};
