/*
 * Fills and animates one shop offer: its gear model, level, price and affordability cover. Refresh
 * is the central step that swaps the model and texts, and it ends in GoldChange, which can also
 * run alone when the cash changes. RefreshAnim stores the new offer and lets the easing call
 * RefreshANim, which holds Refresh back until the panel is at its smallest.
 */
#include "ui/BuyPanle.h"

#include "animation/EaseAnimMgr.h"
#include "economy/CurrencyMgr.h"
#include "frame/AffordLook.h"
#include "frame/FindCtrl.h"
#include "frame/ToolMgr.h"
#include "gears/GearStoneItem.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PanelText.h"

BuyPanle::BuyPanle(gf::GameObject& root, int32_t shopIndex) : Root(&root), ShopIndex(shopIndex) {
  // This object is hidden and serves as the reference that each taken model is placed by.
  GearBlueMap = FindObj(root, "Gear/Gear_01");
  SetShown(GearBlueMap, false);
  text = FindCtrl<gf::Text>(root, "txtLv");
  BtnBlock = FindObj(root, "Unable");
  txtPrice = FindCtrl<gf::Text>(root, "Text");
  PricePill = FindCtrl<gf::Image>(root, "bgPrice");
  PriceANim = FindCtrl<gf::Animator>(root, "Text");
  DrageRange = FindObj(root, "DragRange");
}

void BuyPanle::OnPreOpen(GearStoneItem* item) {
  Root->transform().SetLocalScale(glm::vec3(1.0f));
  Refresh(item);
}

void BuyPanle::Refresh(GearStoneItem* item) {
  shopItem = item;
  // The old model goes back before the null check, so a null item leaves the panel without a
  // model.
  gearModel.Return();
  if (shopItem == nullptr || GearBlueMap == nullptr) return;
  gearModel.Take(shopItem->GeatType(), shopItem->LV(), *GearBlueMap);
  SetLevelCaption(text, shopItem->LV());
  GoldChange(MsgArgs::Empty());
}

// Gold equal to the price is enough: 100 gold pays for a price of 100, 99 does not.
bool BuyPanle::CannotPay() const { return shopItem != nullptr && CurrencyMgr::Instance().Gold() < shopItem->Price(); }

void BuyPanle::GoldChange(const MsgArgs&) {
  if (shopItem == nullptr) return;
  if (txtPrice != nullptr) txtPrice->SetText(ToolMgr::Instance().ACNum(shopItem->Price(), false, 3));
  ShowAffordable(!CannotPay(), PricePill, txtPrice, BtnBlock);
}

void BuyPanle::RefreshAnim(GearStoneItem* item) {
  shopItem = item;
  // A hidden model also makes isPoint refuse a drag until Refresh brings the new one.
  SetShown(gearModel.model(), false);
  inAnimLastScale = 1.0f;
  NeedRefreshOne = true;
  EaseAnimMgr::Instance().Ease(RefreshAnimTime, EaseType::Sinhalf, [this](float v) { RefreshANim(v); }, {}, Root);
}

void BuyPanle::RefreshANim(float lerp) {
  const float scale = 1.0f - lerp;
  Root->transform().SetLocalScale(glm::vec3(scale));
  // The swing's bottom: the first frame the panel grows again shows the new offer.
  if (NeedRefreshOne && scale > inAnimLastScale) {
    NeedRefreshOne = false;
    Refresh(shopItem);
  } else {
    inAnimLastScale = scale;
  }
}

bool BuyPanle::isPoint(glm::vec2 ScenePos, gf::GameObject*& gearModle) const {
  gearModle = nullptr;
  gf::GameObject* model = gearModel.model();
  if (shopItem == nullptr || model == nullptr || !model->activeSelf()) return false;
  // Set before the range test, so a caller gets the model even when the point misses the drag
  // range.
  gearModle = model;
  return DrageRange != nullptr && gf::RectangleContainsScreenPoint(*DrageRange, ScenePos);
}

void BuyPanle::PriceAnim() {
  if (CannotPay() && PriceANim != nullptr) PriceANim->Play("RED");
}

gf::GameObject* BuyPanle::ModelSpace() const { return GearBlueMap != nullptr ? GearBlueMap->parent() : Root; }
