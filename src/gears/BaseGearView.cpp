/*
 * Keeps the model of a gear in step with its record, angle and piece. RefreshModle swaps the
 * pooled model, finds its parts again and then lets the subclass find its own through
 * FollowRefreshModle. BeRotate turns the gear and passes control to FillOnece. The angle and the
 * last piece data are held in the view rather than the model, so Upgrade can apply both to the new
 * one.
 */
#include "gears/BaseGearView.h"

#include "frame/ObjectPool.h"
#include "gears/Constant.h"
#include "gears/GearModle.h"
#include "gears/GearPosMgr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

BaseGearView::BaseGearView(float StartRotate, std::shared_ptr<::GearInfo> info)
    : gearInfo(std::move(info)), curRotate(StartRotate) {}

gf::Transform* BaseGearView::trans() const { return Root_ ? &Root_->transform() : nullptr; }

void BaseGearView::SetCurRotate(float value) {
  curRotate = value;
  ShowRotate();
}

void BaseGearView::ShowRotate() {
  if (GearTr != nullptr) GearTr->SetLocalEulerAngles(glm::vec3(0.0f, curRotate, 0.0f));
}

void BaseGearView::InitModel() {
  RefreshModle();
  // Scale is set for the first model; RefreshModle leaves it as it finds it.
  if (Root_ != nullptr) Root_->transform().SetLocalScale(glm::vec3(1.0f));
}

void BaseGearView::RefreshModle() {
  if (Root_ != nullptr) ObjectPool::Instance().Recycle(Root_, false);
  Root_ = GearModle(GearType(), LV());
  // Dropped before the null check, so these never point into the recycled model when no new one is
  // found.
  gearOutline_ = GearMask_ = nullptr;
  GearTr = nullptr;
  if (Root_ == nullptr) return;
  if (GearType() == ::GearType::Ball) {
    if (gf::GameObject* rate = Root_->Find("RateGear")) rate->SetActive(true);
  }
  gearOutline_ = Root_->Find("gear-wheel/gearOutline");
  Root_->transform().SetPosition(GearPosMgr::Instance().Index2Pos(index()));
  if (Root_->transform().childCount() > 0) {
    GearTr = Root_->transform().GetChild(0);
    // A recycled model keeps its last angle; ease it towards ours rather than jump.
    const float a = GearTr->localEulerAngles().y;
    // At 60 frames per second the factor is 0.25: from 0 towards 90 the model is put at 22.5. From
    // 1/15 s upwards it takes our angle at once.
    const float f = std::clamp(gf::time::DeltaTime() * 15.0f, 0.0f, 1.0f);
    GearTr->SetLocalEulerAngles(glm::vec3(0.0f, a + (curRotate - a) * f, 0.0f));
  }
  GearMask_ = Root_->Find("gear-wheel/gearMask");
  // Comes last because the subclass searches the new model under Root_.
  FollowRefreshModle();
}

void BaseGearView::BeRotate(float Rotate) {
  curRotate += Rotate;
  ShowRotate();
  FillOnece();
}

void BaseGearView::MoveTo(CellIndex cell) {
  gearInfo->SetNewPosIndex(cell);
  // A slide still running would overwrite the new position at the next UpdateSlide.
  StopSlide();
  if (Root_ != nullptr) Root_->transform().SetPosition(GearPosMgr::Instance().Index2Pos(cell));
}

void BaseGearView::Upgrade() {
  gearInfo->LV += 1;
  RefreshModle();
  // The new model has neither mask state nor rate caption yet, so the last piece data is applied
  // again.
  DoRefreshAtGearsChange(LogBelongOnePiece_, LogHasLinkCenter_);
  // Sets the exact angle over the eased one from RefreshModle.
  ShowRotate();
}

void BaseGearView::Clear() {
  if (Root_ != nullptr) ObjectPool::Instance().Recycle(Root_, false);
  Root_ = nullptr;
  GearTr = nullptr;
  gearOutline_ = GearMask_ = nullptr;
  StopSlide();
  LogBelongOnePiece_.clear();
  LogHasLinkCenter_ = false;
}

void BaseGearView::DoRefreshAtGearsChange(const std::vector<CellIndex>& BelongOnePiece,
                                          bool HasLinkCenter) {
  // Upgrade passes the stored list itself, which needs no copy.
  if (&BelongOnePiece != &LogBelongOnePiece_) LogBelongOnePiece_ = BelongOnePiece;
  LogHasLinkCenter_ = HasLinkCenter;
  if (GearMask_ != nullptr) GearMask_->SetActive(!HasLinkCenter);
  RefreshAtGearsChange(LogBelongOnePiece_, HasLinkCenter);
}

bool BaseGearView::CheckCanMerge(const BaseGearView& CurDragView, const BaseGearView& OtherView) {
  return CheckCanMerge(CurDragView, OtherView.GearType(), OtherView.LV());
}

bool BaseGearView::CheckCanMerge(const BaseGearView& CurDragView, ::GearType gearType,
                                 int32_t lV) {
  // Testing one gear is enough, as a merge needs equal levels.
  if (CurDragView.LV() >= Constant::MaxLV) return false;
  return CurDragView.GearType() == gearType && CurDragView.LV() == lV;
}

void BaseGearView::SlideModel(glm::vec3 from, glm::vec3 to, float time) {
  if (Root_ == nullptr) return;
  // A time of zero or less never runs: the model goes straight to its target, and UpdateSlide
  // cannot divide by zero.
  slide_ = Slide{from, to, time, 0.0f, time > 0.0f};
  Root_->transform().SetPosition(slide_.running ? from : to);
}

void BaseGearView::UpdateSlide(float dt) {
  if (!slide_.running || Root_ == nullptr) return;
  slide_.elapsed += dt;
  // Capped so that a long frame ends exactly on the target: 0.35 s into a 0.3 s slide gives 1.
  const float t = std::min(slide_.elapsed / slide_.time, 1.0f);
  Root_->transform().SetPosition(slide_.from + (slide_.to - slide_.from) * t);
  if (t >= 1.0f) slide_.running = false;
}
