/*
 * Counts contacts down and, on the last one, cracks the egg and pays coins. Crack starts the
 * cooldown, and FollowUpdate then advances the debris, the payout text and the shell's regrowth,
 * so these three move only while the cooldown runs. ReWork makes the egg countable again.
 */
#include "props/GoldEggView.h"

#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include "props/PropAnimator.h"
#include "props/PropParts.h"
#include "animation/ViewDistribute.h"
#include "rendering/DebrisBurst.h"

void GoldEggView::SetData() {
  RemainTime = NeedColliderTime;
  BasePropView::SetData();
  txtRemain = prop_parts::Text(modle, "txtNum");
  gf::GameObject* shell = modle != nullptr ? modle->Find("eggBreak") : nullptr;
  debrisBurst = shell != nullptr ? shell->GetComponent<DebrisBurst>() : nullptr;
  // The component is added on first use and found again when the pooled model comes back.
  if (debrisBurst == nullptr && shell != nullptr) debrisBurst = shell->AddComponent<DebrisBurst>();
  if (debrisBurst != nullptr) {
    // A reused shell may have been left burst or partly regrown, so its pieces and scale are reset
    // before the egg is shown.
    debrisBurst->Recycle();
    debrisBurst->transform().SetLocalScale(glm::vec3(1.0f));
    debrisBurst->NeedDisappearAnim = true;
    debrisBurst->burstDuration = 2.0f;
  }
  prop_parts::SetShown(txtRemain, true);
  animator = prop_parts::Animator(modle, "eggBreak");
  RefreshText();
}

void GoldEggView::RefreshText() {
  prop_parts::ShowCount(txtRemain, NeedColliderTime - static_cast<int32_t>(RemainTime), NeedColliderTime);
}

double GoldEggView::Payout() {
  // The division is done in float so the fraction survives: a reward value of 100 pays about 6.67.
  return static_cast<float>(FlyRewardMgr::Instance().GetFlyRewardValue()) / static_cast<float>(NeedColliderTime);
}

void GoldEggView::OnCollision(int32_t, BallView&) {
  // Once cracked, further contacts are ignored until ReWork refills the count, so one round pays
  // once.
  if (RemainTime <= 0.0f) return;
  RemainTime -= 1.0f;
  if (RemainTime > 0.0f) {
    if (animator != nullptr) animator->Play("itemShake");
  } else {
    Crack();
  }
  RefreshText();
}

void GoldEggView::Crack() {
  IntoCD(Constant::PropCDGap);
  prop_parts::SetShown(txtRemain, false);
  if (debrisBurst != nullptr) debrisBurst->Burst();
  const double amount = Payout();
  CurrencyMgr::Instance().AddCoin(amount);
  if (modle != nullptr) {
    payText = ViewDistribute::GetSHowIncome(amount, modle->transform().position(), 1.0f, 1.0f);
    payTextTime = 0.0f;
    // Kept so that GrowPayText can drop its pointer once the text's life has passed.
    payTextLife = ViewDistribute::CoinLifeTime(ViewDistribute::HasCoinUINum());
  }
  shellBack = ShellBackDelay;
}

void GoldEggView::GrowPayText() {
  if (payText == nullptr) return;
  payTextTime += gf::time::DeltaTime();
  if (payTextTime >= payTextLife || !payText->activeSelf()) {
    payText = nullptr;
    return;
  }
  // Stops at 1 after 0.5 s, which leaves the text at 1.5 times its size; OutBack swings past that
  // before settling.
  const float u = std::min(payTextTime / 0.5f, 1.0f);
  payText->transform().SetLocalScale(glm::vec3(1.0f + 0.5f * gf::Evaluate(gf::Ease::OutBack, u)));
}

// The regrowth counts down here, within the cooldown (15 s against 2 s), so it needs no timer
// of its own that could outlive the egg.
void GoldEggView::FollowUpdate() {
  if (debrisBurst != nullptr) debrisBurst->ViewUpdate();
  GrowPayText();
  if (shellBack <= 0.0f) return;
  shellBack -= gf::time::DeltaTime();
  // The countdown may end below zero; GrowShell sets it to 0, so the regrowth is started once per
  // crack.
  if (shellBack <= 0.0f) GrowShell();
}

void GoldEggView::GrowShell() {
  shellBack = 0.0f;
  if (debrisBurst == nullptr) return;
  debrisBurst->Recycle();
  // Starting from zero lets the tween grow the whole shell from nothing; with the 2 s delay it is
  // back 2.5 s after the crack.
  debrisBurst->transform().SetLocalScale(glm::vec3(0.0f));
  gf::tween::Scale(debrisBurst->transform(), 1.0f, 0.5f).SetEase(gf::Ease::OutBack);
}

void GoldEggView::ReWork() {
  RemainTime = NeedColliderTime;
  prop_parts::SetShown(txtRemain, true);
  RefreshText();
}
