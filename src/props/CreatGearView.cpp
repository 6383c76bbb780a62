/*
 * Counts contacts down in RemainTime and shows them counting up. The last contact starts the
 * cooldown and calls GiveGear, which hands a new gear to GearMgr or falls back to ShowPlaceholder.
 * ReWork refills the count when the cooldown ends.
 */
#include "props/CreatGearView.h"

#include "animation/PhysicalMoveProxy.h"
#include "frame/ObjectPool.h"
#include "gears/Constant.h"
#include "gears/GearInfo.h"
#include "gears/GearMgr.h"
#include "gears/GearModle.h"
#include "gears/UpgradeMgr.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "props/PropAnimator.h"
#include "props/PropParts.h"

#include <memory>

void CreatGearView::SetData() {
  RemainTime = NeedColliderTime;
  // The base call fetches the model, so it has to come before the text and animator are looked up
  // on it.
  BasePropView::SetData();
  txtRemain = prop_parts::Text(modle, "GearItem/txtNum");
  prop_parts::SetShown(txtRemain, true);
  animator = prop_parts::Animator(modle, "GearItem");
  RefreshText();
}

void CreatGearView::RefreshText() {
  // Shows contacts made, not contacts left: with RemainTime 17 the count is 3 of 20.
  prop_parts::ShowCount(txtRemain, NeedColliderTime - RemainTime, NeedColliderTime);
}

void CreatGearView::OnCollision(int32_t, BallView&) {
  RemainTime -= 1;
  if (animator != nullptr) animator->Play("itemShake");
  if (RemainTime <= 0) {
    IntoCD(Constant::PropCDGap);
    prop_parts::SetShown(txtRemain, false);
    GiveGear();
  }
  RefreshText();
}

void CreatGearView::GiveGear() {
  UpgradeMgr& upgrades = UpgradeMgr::Instance();
  const bool income = gf::random::Range(0, 2) == 0;
  auto info = income ? std::make_shared<GearInfo>(GearType::Income, upgrades.GetCurIncomeLV())
                     : std::make_shared<GearInfo>(GearType::Ball, upgrades.GetCurBallLV());
  GearMgr& gears = GearMgr::Instance();
  CellIndex cell;
  // HasEmptyPos fills in cell, so it must be evaluated before the comparison with the dragged
  // gear's cell.
  if (modle != nullptr && gears.HasEmptyPos(cell) && cell != gears.GetLogDragIndex()) {
    gears.CreatGearView(info, cell, modle->transform().position());
    return;
  }
  ShowPlaceholder();
}

void CreatGearView::ShowPlaceholder() {
  if (modle == nullptr) return;
  gf::GameObject* gear = GearModle(GearType::Income, 1);
  if (gear == nullptr) return;
  const gf::Camera* camera = gf::Camera::Main();
  const glm::vec3 forward = camera != nullptr ? camera->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
  gf::Transform& t = gear->transform();
  t.SetPosition(modle->transform().position() - 2.0f * forward);
  t.SetLocalScale(glm::vec3(0.3f));
  auto* move = gear->GetComponent<PhysicalMoveProxy>();
  // A pooled gear may still carry the component from an earlier use, so one is added only when
  // none is found.
  if (move == nullptr) move = gear->AddComponent<PhysicalMoveProxy>();
  move->SetInitVelocity({0.0f, 5.0f, 0.0f});
  move->SetEnabled(true);
  // Grows for 0.5 s, stays 2 s, shrinks for 0.5 s and waits 0.5 s more: 3.5 s in all. The mover is
  // switched off before the gear returns to the pool, so its next user does not get it still
  // moving.
  gf::tween::NewSequence()
      .Append(gf::tween::Scale(t, 1.0f, 0.5f))
      .AppendInterval(2.0f)
      .Append(gf::tween::Scale(t, 0.0f, 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback([gear, move] {
        move->SetEnabled(false);
        ObjectPool::Instance().Recycle(gear, true);
      });
}

void CreatGearView::ReWork() {
  RemainTime = NeedColliderTime;
  RefreshText();
  prop_parts::SetShown(txtRemain, true);
}
