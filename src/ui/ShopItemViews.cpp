/*
 * Fills the shop's product views with price and reward texts and connects their buy buttons to the
 * purchase. Constructors look up the widgets and attach the buy listener once; SetUp then
 * registers for a broadcast and draws the first texts, and SetOff unregisters. Between those two
 * calls a broadcast leads through OnRefresh to Refresh, which reads the product data anew. Product
 * data is held by reference or pointer, so it must outlive the views and their buttons.
 */
#include "ui/ShopItemViews.h"

#include "frame/FindCtrl.h"
#include "frame/Send.h"
#include "frame/ToolMgr.h"
#include "localization/UtilText.h"
#include "monetization/MyIAPMgr.h"
#include "monetization/ShopMgr.h"
#include "monetization/ZorAdMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace {
// Both statics are made on the first call and last until the program ends, so a view or buy
// listener may keep a reference to the result.
const ShopItemInfo& MissingItem() {
  static const RefShop row;
  static const ShopItemInfo info(row);
  return info;
}

// An unknown id is logged and gives the shared placeholder, so callers get a usable reference and
// need no null check.
const ShopItemInfo& ItemOrMissing(int itemId) {
  const ShopItemInfo* info = ShopMgr::Instance().GetShopItemInfo(itemId);
  if (info == nullptr) gf::log::Error("shop: no product {0} in the shop table", itemId);
  return info != nullptr ? *info : MissingItem();
}

// The views live as long as their window, and so do its buttons: the listener is never removed.
void ListenBuy(gf::Button* button, const ShopItemInfo& info) {
  // The capture refers to the product itself, not to the view, so a click works whether or not the
  // view is set up.
  if (button != nullptr) button->onClick.AddListener([&info] { info.TryIAPUnclokItem(); });
}
}  // namespace

AdCardShopItemView::AdCardShopItemView(gf::GameObject& root, const ShopItemInfo& info)
    : info(info),
      txtCount(FindCtrl<gf::Text>(root, "BG/txtCount")),
      txtPrice(FindCtrl<gf::Text>(root, "BG/btnBuy/txtCount")),
      btnBuy(FindCtrl<gf::Button>(root, "BG/btnBuy")) {
  ListenBuy(btnBuy, info);
}

// The registered callback holds this view's address, so it must be gone before the view is.
AdCardShopItemView::~AdCardShopItemView() { SetOff(); }

// Refresh is virtual: a time-money view set up through a base pointer draws its own texts.
void AdCardShopItemView::SetUp() {
  Send::RegisterMsg(SendType::RefreshShopState, BroadcastCallBack::Of<&AdCardShopItemView::OnRefresh>(this));
  Refresh();
}

void AdCardShopItemView::SetOff() {
  Send::UnregisterMsg(SendType::RefreshShopState, BroadcastCallBack::Of<&AdCardShopItemView::OnRefresh>(this));
}

void AdCardShopItemView::Refresh() {
  if (txtPrice != nullptr) txtPrice->SetText(MyIAPMgr::PriceText(*info.refShop));
  Util::SetText(txtCount, info.refShop->Title);
}

AdCardShopItemView_TimeSwap::AdCardShopItemView_TimeSwap(gf::GameObject& root, const ShopItemInfo& info)
    : AdCardShopItemView(root, info), RwardGold(FindCtrl<gf::Text>(root, "BG/bg/timeCount")) {}

// The order matters: the base version writes the title into txtCount, and the cash amount then
// replaces it. The title moves to RwardGold.
void AdCardShopItemView_TimeSwap::Refresh() {
  AdCardShopItemView::Refresh();
  if (txtCount != nullptr) {
    txtCount->SetText(ToolMgr::Instance().ACNum(MyIAPMgr::TimeMoneyCash(info.GetRewardCount()), false, 3));
  }
  Util::SetText(RwardGold, info.refShop->Title);
}

ShopMulPanel::ShopMulPanel(gf::GameObject* plane, std::vector<int> itemIds, bool timeSwap) {
  // With no plane the list stays empty, and SetUp and SetOff simply loop over nothing.
  if (plane == nullptr) return;
  const auto& children = plane->transform().children();
  // Pairing stops at the shorter list: three ids and two children give two views, and a child
  // beyond the ids gets none.
  for (size_t i = 0; i < children.size() && i < itemIds.size(); ++i) {
    gf::GameObject& child = children[i]->gameObject();
    const ShopItemInfo& info = ItemOrMissing(itemIds[i]);
    if (timeSwap) {
      views.push_back(std::make_unique<AdCardShopItemView_TimeSwap>(child, info));
    } else {
      views.push_back(std::make_unique<AdCardShopItemView>(child, info));
    }
  }
}

void ShopMulPanel::SetUp() {
  for (auto& view : views) view->SetUp();
}

void ShopMulPanel::SetOff() {
  for (auto& view : views) view->SetOff();
}

// info is set even when root is null, so Refresh can read it; the widget pointers then stay null
// and are skipped.
ShopSinglePanel::ShopSinglePanel(gf::GameObject* root, int itemId) : info(&ItemOrMissing(itemId)) {
  if (root == nullptr) return;
  txtTicket = FindCtrl<gf::Text>(*root, "BG/Reward/txtTicket");
  txtPrice = FindCtrl<gf::Text>(*root, "BG/btnBuy/txtCount");
  btnBuy = FindCtrl<gf::Button>(*root, "BG/btnBuy");
  ListenBuy(btnBuy, *info);
}

ShopSinglePanel::~ShopSinglePanel() { SetOff(); }

void ShopSinglePanel::SetUp() {
  Send::RegisterMsg(SendType::RefreshShopState, BroadcastCallBack::Of<&ShopSinglePanel::OnRefresh>(this));
  Refresh();
}

void ShopSinglePanel::SetOff() {
  Send::UnregisterMsg(SendType::RefreshShopState, BroadcastCallBack::Of<&ShopSinglePanel::OnRefresh>(this));
}

void ShopSinglePanel::Refresh() {
  if (txtPrice == nullptr) {
    gf::log::Warn("txtPrice == null");
  } else {
    // Missing store data only causes a warning; the price text is still requested, from the table
    // row.
    if (!MyIAPMgr::Instance().GetIAPData(info->GetDes())) gf::log::Warn("IAPData == null");
    txtPrice->SetText(MyIAPMgr::PriceText(*info->refShop));
  }
  if (txtTicket != nullptr) txtTicket->SetText("x" + std::to_string(info->GetRewardCount()));
}

ShopADCardTipPanel::ShopADCardTipPanel(gf::GameObject* root)
    : txtTime(root != nullptr ? FindCtrl<gf::Text>(*root, "BG/txtTime") : nullptr) {}

void ShopADCardTipPanel::SetUp() {
  Send::RegisterMsg(SendType::ADTicketChange, BroadcastCallBack::Of<&ShopADCardTipPanel::OnRefresh>(this));
  Refresh();
}

void ShopADCardTipPanel::SetOff() {
  Send::UnregisterMsg(SendType::ADTicketChange, BroadcastCallBack::Of<&ShopADCardTipPanel::OnRefresh>(this));
}

void ShopADCardTipPanel::Refresh() {
  const MsgValue args[] = {MsgValue(ZorAdMgr::Instance().ZorSkinADTicket.SkinADTime())};
  Util::SetTextFormat(txtTime, "Number of ad tickets:{0}", args);
}
