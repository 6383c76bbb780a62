/*
 * Stores the levels of swallowed balls, not the balls, and makes new balls from them. The tenth
 * contact sets InPushBall and starts the cooldown, which is what makes FollowUpdate run and throw.
 * ReWork empties the list for the next round.
 */
#include "props/GarbageCanView.h"

#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "props/PropAnimator.h"
#include "props/PropParts.h"
#include "tower/BallView.h"
#include "tower/BallViewMgr.h"

void GarbageCanView::SetData() {
  Ball.clear();
  BasePropView::SetData();
  txtRemain = prop_parts::Text(modle, "txtNum");
  prop_parts::SetShown(txtRemain, true);
  RefreshText();
  PushNumTimer = _PushNum;
  animator = prop_parts::Animator(modle, "trashbin");
}

void GarbageCanView::RefreshText() { prop_parts::ShowCount(txtRemain, Swallowed(), NeedColliderTime); }

void GarbageCanView::OnCollision(int32_t, BallView& view) {
  if (InPushBall) return;
  if (animator != nullptr) animator->Play("trashbinLoad");
  // The level is read before the ball is handed to RemoveBall.
  Ball.push_back(view.GetLV());
  BallViewMgr::Instance().RemoveBall(&view);
  if (Swallowed() < NeedColliderTime) {
    RefreshText();
    return;
  }
  InPushBall = true;
  updateTimer.ForceSetCurTimer(0.0f);  // the first ball comes out at once
  prop_parts::SetShown(txtRemain, false);
  IntoCD(Constant::PropCDGap);
}

void GarbageCanView::FollowUpdate() {
  // The timer advances only while balls are being thrown, and each time it fires one throw is used
  // up.
  if (!InPushBall || !updateTimer.Update(gf::time::DeltaTime())) return;
  if (--PushNumTimer <= 0) InPushBall = false;
  if (Ball.empty() || modle == nullptr) return;
  // The drawn entry stays in the list, so a level can come out more than once; that is how ten
  // stored levels serve fifteen throws.
  const int32_t lv = Ball[static_cast<size_t>(gf::random::Range(0, Swallowed()))];
  BallView* ball = BallViewMgr::Instance().AddBall(modle->transform().position() + PushOffset, lv);
  if (ball != nullptr && ball->GetRigidbody() != nullptr) {
    // A random sideways speed of up to 1 either way spreads the balls, while the upward speed is
    // fixed at 3.
    ball->GetRigidbody()->SetVelocity({-gf::random::Range(-1.0f, 1.0f), 3.0f, 0.0f});
  }
}

void GarbageCanView::ReWork() {
  Ball.clear();
  prop_parts::SetShown(txtRemain, true);
  InPushBall = false;
  PushNumTimer = _PushNum;
  RefreshText();
}
