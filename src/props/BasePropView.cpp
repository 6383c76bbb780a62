/*
 * Runs the cooldown the concrete props share. IntoCD loads CDTimer and shows the ring; Update
 * drains both, calls FollowUpdate on each step and ends with a single ReWork. A working prop
 * returns early from Update, so its FollowUpdate does not run.
 */
#include "props/BasePropView.h"

#include "frame/ObjectPool.h"
#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/Tween.h"
#include "props/PropViewMgr.h"
#include "animation/ViewDistribute.h"

#include <glm/geometric.hpp>

void BasePropView::Update() {
  if (CDTimer <= 0.0f) return;
  FollowUpdate();
  CDTimer -= gf::time::DeltaTime();
  showTime.Update(CDTimer);
  if (CDTimer <= 0.0f) {
    showTime.Recycle();
    ReWork();
  }
}

void BasePropView::ClearView() {
  FollowClearView();
  showTime.Clear();
  PropViewMgr::Instance().RemoveBaseProViewDictory(this);
}

void BasePropView::SetData() { modle = ViewDistribute::GetPropModel(propType); }

void BasePropView::FollowClearView() {
  if (modle == nullptr) return;
  ObjectPool::Instance().Recycle(modle, true);
  modle = nullptr;
}

void BasePropView::IntoCD(float _CD) {
  // Passing PropCDGap itself therefore starts a full cooldown: 15 s for a prop built with CD 15. A
  // longer value, such as one kept from a saved battle, is used as it is.
  CDTimer = _CD <= static_cast<float>(Constant::PropCDGap) ? static_cast<float>(CD) : _CD;
  showTime.Update(CDTimer);
  showTime.Show();
}

void BasePropView::SetPos(glm::vec3 pos, int32_t belongIndex) {
  BelongIndex = belongIndex;
  if (modle == nullptr) return;
  modle->transform().SetPosition(pos);
  showTime.SetPos(modle->transform(), CD);
}

void BasePropView::SetPosAnim(glm::vec3 pos, int32_t belongIndex) {
  BelongIndex = belongIndex;
  if (modle == nullptr) return;
  const float distance = glm::distance(modle->transform().position(), pos);
  // Distance / 8 gives the duration, so 4 units take 0.5 s.
  gf::tween::Move(modle->transform(), pos, distance * 0.125f);
}

void BasePropView::TmpSwitchCDSlider(bool Show) {
  if (!Show) {
    showTime.Recycle();
  } else if (CDTimer > 0.0f) {
    showTime.Show();
  }
}
