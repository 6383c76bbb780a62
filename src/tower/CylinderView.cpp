/*
 * Puts one cylinder on screen with a pooled model and pays for the balls that hit it. SetData
 * borrows the model, caches its animation components and points the proxy on the collider's object
 * back at this view, so contacts can arrive at BeBallCollider. That method animates, pays, counts
 * and then sends the message. Clear cuts the link and gives the model back, after which SetData
 * may be called again.
 */
#include "tower/CylinderView.h"

#include "animation/FlashAnim.h"
#include "animation/SettleAnim.h"
#include "animation/ShockAnimProxy.h"
#include "animation/ViewDistribute.h"
#include "economy/BoostModule.h"
#include "economy/CurrencyMgr.h"
#include "frame/ObjectPool.h"
#include "frame/Send.h"
#include "gears/Constant.h"
#include "gears/GearMgr.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "props/PropViewMgr.h"
#include "tower/BallView.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderProxy.h"

#include <algorithm>

void CylinderView::SetData(int32_t order_) {
  order = order_;
  contacts = 0;
  contactPaid = 0.0;
  model = ObjectPool::Instance().Get("item", "Cylinder001", false);
  cylinderProxy = nullptr;
  shockAnimProxy = nullptr;
  settleAnim = nullptr;
  capFlash = nullptr;
  if (model == nullptr) return;
  // The proxy hears contacts only on the object that holds the rod's collider.
  auto* collider = model->GetComponentInChildren<gf::Collider>(true);
  gf::GameObject& holder = collider != nullptr ? collider->gameObject() : *model;
  cylinderProxy = holder.GetComponent<CylinderProxy>();
  // A pooled model can come back with the proxy of an earlier use, so one is added only when none
  // is there.
  if (cylinderProxy == nullptr) cylinderProxy = holder.AddComponent<CylinderProxy>();
  cylinderProxy->cylinderView = this;
  model->transform().SetPosition(CylinderPosMgr::Instance().GetPos(order));
  if (gf::GameObject* column = model->Find("ScoreColumn")) {
    shockAnimProxy = column->GetComponent<ShockAnimProxy>();
    settleAnim = column->GetComponent<SettleAnim>();
  }
  if (gf::GameObject* cap = model->Find("ScoreColumn/cap")) capFlash = cap->GetComponent<FlashAnim>();
}

float CylinderView::TextScale(int32_t maxLevel, int32_t lv) {
  // With a best level of 10, a level 10 ball gives 1.0, level 9 gives 0.8, and level 8 or lower
  // stays at 0.6.
  return std::clamp(1.0f - 0.2f * static_cast<float>(maxLevel - lv), 0.6f, 1.0f);
}

void CylinderView::BeBallCollider(BallView& ballView) {
  if (shockAnimProxy != nullptr) shockAnimProxy->CallShare();
  if (capFlash != nullptr) capFlash->Play();
  // Only a starting value: the type is looked at only when HasPropInThis returns true.
  PropType propType = PropType::Teleport;
  const bool propWorks = PropViewMgr::Instance().HasPropInThis(order, propType);
  const bool propPays =
      propWorks && (propType == PropType::X5Income || propType == PropType::Rainbow);
  if (!propPays) {
    const double income = Constant::GetBallIncome(ballView.GetLV());
    // A rainbow ball under a boost of 2 gets 1.5 × 2 = 3, so an income of 100 pays 300.
    const float mul = (ballView.IsRainbow() ? RainbowIncomeMul : 1.0f) *
                      BoostModule::Instance().BoostMul();
    const double paid = income * static_cast<double>(mul);
    CurrencyMgr::Instance().AddCoin(paid);
    contactPaid += paid;
    const float scale = TextScale(GearMgr::Instance().MaxLevel(), ballView.GetLV());
    ViewDistribute::GetSHowIncome(income, model->transform().position(), mul, scale);
  }
  ++contacts;
  Send::SendMsg(SendType::CyliderBeBallCollision, MsgArgs{order, &ballView});
}

void CylinderView::RiseIn() {
  if (settleAnim != nullptr) settleAnim->Play(-RiseDepth);
}

void CylinderView::Clear() {
  if (model == nullptr) return;
  // The proxy stays on the model in the pool, so its pointer is cleared before the model goes
  // back; otherwise it would outlive this view.
  if (cylinderProxy != nullptr) cylinderProxy->cylinderView = nullptr;
  ObjectPool::Instance().Recycle(model, false);
  model = nullptr;
  cylinderProxy = nullptr;
  shockAnimProxy = nullptr;
  settleAnim = nullptr;
  capFlash = nullptr;
}

gf::Transform* CylinderView::trans() const { return model != nullptr ? &model->transform() : nullptr; }
