// The shop window's product views. Each finds its texts and buy button under its own root,
// shows the price (the store's once it has answered) and what the product pays, refreshes on
// RefreshShopState while set up, and its buy button starts the purchase.
#pragma once

#include "frame/MsgArgs.h"

#include <memory>
#include <vector>

namespace gf {
class Button;
class GameObject;
class Text;
}  // namespace gf
class ShopItemInfo;

class AdCardShopItemView {
 public:
  AdCardShopItemView(gf::GameObject& root, const ShopItemInfo& info);
  virtual ~AdCardShopItemView();
  AdCardShopItemView(const AdCardShopItemView&) = delete;
  AdCardShopItemView& operator=(const AdCardShopItemView&) = delete;

  void SetUp();
  void SetOff();
  virtual void Refresh();
  void OnRefresh(const MsgArgs&) { Refresh(); }

  const ShopItemInfo& info;
  gf::Text* txtCount = nullptr;
  gf::Text* txtPrice = nullptr;
  gf::Button* btnBuy = nullptr;
};

// Time money: the cash it pays now, and its title beside it.
class AdCardShopItemView_TimeSwap : public AdCardShopItemView {
 public:
  AdCardShopItemView_TimeSwap(gf::GameObject& root, const ShopItemInfo& info);
  void Refresh() override;

  gf::Text* RwardGold = nullptr;
};

// A group: one view per child of its plane, matched to the group's item ids in child order.
class ShopMulPanel {
 public:
  ShopMulPanel(gf::GameObject* plane, std::vector<int> itemIds, bool timeSwap);
  void SetUp();
  void SetOff();

  std::vector<std::unique_ptr<AdCardShopItemView>> views;
};

// A ticket package: "x" and the tickets it holds, and its price.
class ShopSinglePanel {
 public:
  ShopSinglePanel(gf::GameObject* root, int itemId);
  ~ShopSinglePanel();
  ShopSinglePanel(const ShopSinglePanel&) = delete;
  ShopSinglePanel& operator=(const ShopSinglePanel&) = delete;

  void SetUp();
  void SetOff();
  void Refresh();
  void OnRefresh(const MsgArgs&) { Refresh(); }

  const ShopItemInfo* info = nullptr;
  gf::Text* txtTicket = nullptr;
  gf::Text* txtPrice = nullptr;
  gf::Button* btnBuy = nullptr;
};

// The player's advert tickets.
class ShopADCardTipPanel {
 public:
  explicit ShopADCardTipPanel(gf::GameObject* root);
  void SetUp();
  void SetOff();
  void Refresh();
  void OnRefresh(const MsgArgs&) { Refresh(); }

  gf::Text* txtTime = nullptr;
};
