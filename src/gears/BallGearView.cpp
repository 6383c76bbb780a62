/*
 * Turns the rotation of a ball gear into dropped balls. RefreshAtGearsChange works out FillSpeed
 * from the piece and the board area, and BaseGearView::BeRotate then calls FillOnece, which adds
 * to the fill and drops a ball when it completes. The labels, badge and material are borrowed from
 * the current model, so FollowRefreshModle looks them up again after a model swap, while FillRate
 * lives here and carries over.
 */
#include "gears/BallGearView.h"

#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "gears/GearMgr.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "tower/BallViewMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

const glm::vec4 kCaptionWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kCaptionRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

BallGearView::BallGearView(float StartRotate, std::shared_ptr<::GearInfo> info)
    : BaseGearView(StartRotate, std::move(info)) {}

float BallGearView::RawFillSpeed(int32_t LV, const std::vector<int32_t>& incomeLevels,
                                     int32_t area) {
  // Level 1 gives 1 and each further level halves it: level 3 gives 0.25.
  const float base = std::ldexp(1.0f, 1 - LV);
  float sum = 0.0f;
  for (int32_t L : incomeLevels) {
    const auto T = static_cast<float>(static_cast<int32_t>(std::ldexp(1.0f, L - 1)));
    // An income gear of level 3 adds 4 × 0.13 = 0.52.
    sum += T * (0.01f * static_cast<float>(L) + 0.1f);
  }
  const float bonus = 1.0f + sum;
  // A level 1 gear alone makes 4 / 6 ≈ 0.67 balls per second; with that level 3 income gear, 1.52
  // × 4 / 6 ≈ 1.01.
  float speed = base * 4.0f * bonus / 6.0f;
  if (area > 0) speed *= 1.0f + Constant::AreatPlustEffect(area);
  return speed;
}

std::string BallGearView::RateCaption(float speed) {
  std::string number = fmt::format("{0:.2f}", speed);
  // Up to the digits a float holds; a rate below that is as good as none.
  for (int decimals = 3; decimals <= 9 && speed > 0.0f && number.find_first_of("123456789") == std::string::npos;
       ++decimals) {
    // 0.004 reads "0.00" at first, and "0.004" after one more decimal.
    number = fmt::format("{0:.{1}f}", speed, decimals);
  }
  return fmt::format(fmt::runtime(Constant::SpeedDesc), number);
}

std::string BallGearView::PayoutCaption(int32_t LV) {
  return "+" + ToolMgr::Instance().ACNum(Constant::GetBallIncome(LV), false, 3);
}

bool BallGearView::Fill(float dt) {
  FillRate += FillSpeed * dt;
  if (FillRate < 1.0f) return false;
  FillRate = 0.0f;
  return true;
}

void BallGearView::FillOnece() {
  if (Fill(gf::time::DeltaTime())) {
    // The ball drops from the gear's ball socket, in front of the board.
    const gf::Transform* socket =
        SphereMaskRender != nullptr ? &SphereMaskRender->transform() : trans();
    if (socket != nullptr) BallViewMgr::Instance().AddBall(socket->position(), LV());
  }
  // Shown after Fill, so a completed fill appears empty in the same frame.
  ShowFill();
}

void BallGearView::ShowFill() {
  if (material == nullptr) return;
  const glm::vec2 range = Constant::BallMaskFillRate;
  // Maps the fill linearly onto the mask's range: 0.5 lands midway between range.x and range.y.
  material->SetFloat("_YRange", range.x + std::clamp(FillRate, 0.0f, 1.0f) * (range.y - range.x));
}

void BallGearView::FollowRefreshModle() {
  text_ = ComponentAt<gf::TextMesh>("RateGear/txtNum");
  payout_ = ComponentAt<gf::TextMesh>("RateGear/txtPay");
  maxBadge_ = Root() != nullptr ? Root()->Find("RateGear/Max") : nullptr;
  if (payout_ != nullptr) payout_->SetText(PayoutCaption(LV()));
  SphereMaskRender = ComponentAt<gf::MeshRenderer>("Ball/SphereMask");
  GearRender = ComponentAt<gf::MeshRenderer>("gear-wheel");
  // Cleared first, so a model without a sphere mask does not leave the old model's material in
  // use.
  material = nullptr;
  if (SphereMaskRender != nullptr) {
    SphereMaskRender->gameObject().SetActive(true);
    material = &SphereMaskRender->material();
  }
  ShowFill();
}

void BallGearView::RefreshAtGearsChange(const std::vector<CellIndex>& BelongOnePiece, bool) {
  incomeLevels_.clear();
  for (CellIndex cell : BelongOnePiece) {
    const BaseGearView* view = GearMgr::Instance().GetView(cell);
    if (view != nullptr && view->GearType() == ::GearType::Income) {
      incomeLevels_.push_back(view->LV());
    }
  }
  const int32_t area =
      GearPosMgr::Instance().GetAreaIndex(index(), GearWorldInfoMgr::Instance().CurWorldIndex());
  const float raw = RawFillSpeed(LV(), incomeLevels_, area);
  // Red tells the player this gear runs at the cap.
  const bool capped = raw > Constant::MaxBallGearSpeed;
  // The cap test is strict: a gear exactly at the maximum stays white and shows no badge.
  FillSpeed = capped ? Constant::MaxBallGearSpeed : raw;
  if (maxBadge_ != nullptr) maxBadge_->SetActive(capped);
  // FillSpeed is already set, so a gear without a caption still fills at the right rate.
  if (text_ == nullptr) return;
  text_->SetColor(capped ? kCaptionRed : kCaptionWhite);
  text_->SetText(RateCaption(FillSpeed));
}
