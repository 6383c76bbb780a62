// A prop standing in front of a cylinder of the tower. It owns its pooled model and cooldown
// ring, counts its cooldown down while the battle runs, and reacts to the balls that touch its
// cylinder while it is working (cooldown at 0 or below). Props stay until the battle ends.
#pragma once

#include "persistence/RefEnums.h"
#include "props/CDFill.h"
#include "frame/BaseJustView.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace gf {
class GameObject;
}
class BallView;

class BasePropView : public BaseJustView {
 public:
  BasePropView(PropType type, int32_t cd) : propType(type), CD(cd) {}

  void Update() override;
  bool isComplete() override { return false; }
  void OnComplete() override {}
  void ClearView() override;

  // A ball touched the cylinder CylinderOrder while the prop works.
  virtual void OnCollision(int32_t CylinderOrder, BallView& view) = 0;
  // Takes the model (and whatever the type keeps on it).
  virtual void SetData();
  // Gives the model back.
  virtual void FollowClearView();
  // Per-frame work while cooling down.
  virtual void FollowUpdate() {}
  // The cooldown has ended.
  virtual void ReWork() {}
  // Starts a cooldown of _CD seconds; Constant::PropCDGap or less means the type's full CD.
  void IntoCD(float _CD);

  void SetPos(glm::vec3 pos, int32_t belongIndex);
  // Moves the model to pos at 8 units/s.
  void SetPosAnim(glm::vec3 pos, int32_t belongIndex);
  // Hides the ring, or shows it again while a cooldown runs.
  void TmpSwitchCDSlider(bool Show);

  int32_t GetBelongIndex() const { return BelongIndex; }
  float GetCDTimer() const { return CDTimer; }
  bool Working() const { return CDTimer <= 0.0f; }
  gf::GameObject* Modle() const { return modle; }
  const CDFill& Ring() const { return showTime; }

  const PropType propType;
  const int32_t CD;  // seconds

 protected:
  int32_t BelongIndex = -1;
  CDFill showTime;
  float CDTimer = 0.0f;
  gf::GameObject* modle = nullptr;
};
