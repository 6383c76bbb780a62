// A product of the shop table ("refdata/shop"): how it is unlocked and bought, what it grants,
// and how it is shown. Keyed by ItemId.
#pragma once

#include "persistence/RefBase.h"
#include "persistence/RefEnums.h"

class RefShop : public RefRow<RefShop, int> {
 public:
  static constexpr std::string_view kClassName = "RefShop";

  int ItemId = 0;
  ::UnLockType UnLockType = ::UnLockType::None;
  ::ShopType ShopType = ::ShopType::None;
  float Param = 0.0f;  // default price in dollars
  std::string Key;     // the store's product id
  int Reward = 0;      // units granted per purchase
  ::ProductType ProductType = ::ProductType::Consumable;
  std::string Icon;
  std::string Title;  // language key

  std::string_view GetFirstKeyName() const override { return "ItemId"; }
  bool LoadByLine(const TableRow& _value, int _line) override;
};
