// One product of the shop table as the shop shows and sells it.
#pragma once

#include "persistence/RefShop.h"

#include <string>

class ShopItemInfo {
 public:
  explicit ShopItemInfo(const RefShop& row) : refShop(&row) {}

  const std::string& GetDes() const { return refShop->Key; }
  int GetRewardCount() const { return refShop->Reward; }
  float GetPirce() const { return refShop->Param; }
  // Purchase rows only: covers the screen with the wait window and asks the store to buy.
  void TryIAPUnclokItem() const;

  const RefShop* refShop;
};
