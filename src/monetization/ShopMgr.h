// The shop's products, one per row of the shop table, in table order.
#pragma once

#include "frame/Singleton.h"
#include "monetization/ShopItemInfo.h"

#include <vector>

class ShopMgr : public Singleton<ShopMgr> {
 public:
  // Rebuilds the list from the loaded table.
  void Init();
  // The first product with that id, or nullptr.
  const ShopItemInfo* GetShopItemInfo(int itemId) const;

  std::vector<ShopItemInfo> itemInfoList;
};
