/*
 * Each handler applies its effect to the touching ball at once and then starts the same cooldown,
 * Constant::PropCDGap. The contacts come from PropViewMgr, which passes them on only while the
 * prop is working.
 */
#include "props/PropViews.h"

#include "economy/CurrencyMgr.h"
#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "animation/ViewDistribute.h"
#include "tower/BallView.h"
#include "tower/BallViewMgr.h"

namespace {

void PutAt(BallView& ball, glm::vec3 pos) {
  if (gf::Transform* t = ball.trans()) t->SetPosition(pos);
}

}  // namespace

void TeleportView::OnCollision(int32_t, BallView& view) {
  PutAt(view, TopPos);
  // Without this the ball would leave the top with the speed it had at the prop.
  if (gf::Rigidbody* body = view.GetRigidbody()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
  ViewDistribute::GetPortalFX(TopPos);
  IntoCD(Constant::PropCDGap);
}

void IncomeX5View::OnCollision(int32_t, BallView& view) {
  // Neither the rainbow nor the boost factor: the prop's own five-fold is the whole bonus.
  const double income = Constant::GetBallIncome(view.GetLV());
  CurrencyMgr::Instance().AddCoin(income * IncomeMul);
  // The display gets the base income and the factor separately, while the coins are already
  // multiplied: a base of 10 pays 50.
  if (modle != nullptr) ViewDistribute::GetSHowIncome(income, modle->transform().position(), IncomeMul, 1.0f);
  IntoCD(Constant::PropCDGap);
}

void SplitBallView::OnCollision(int32_t, BallView& view) {
  const glm::vec3 at = (modle != nullptr ? modle->transform().position() : glm::vec3(0.0f)) + SplitOffset;
  PutAt(view, at);
  const glm::vec3 v = view.GetRigidbody() != nullptr ? view.GetRigidbody()->velocity() : glm::vec3(0.0f);
  BallView* copy = BallViewMgr::Instance().AddBall(at, view.GetLV());
  if (copy != nullptr && copy->GetRigidbody() != nullptr) {
    // The copy mirrors the sideways speed: (1, -3, 0) becomes (-1, -3, 0), so the pair parts.
    copy->GetRigidbody()->SetVelocity({-v.x, v.y, v.z});
  }
  IntoCD(Constant::PropCDGap);
}

void RainbowView::OnCollision(int32_t, BallView& view) {
  view.BeComeRainBow();
  IntoCD(Constant::PropCDGap);
}
