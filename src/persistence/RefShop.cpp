/*
 * Fills a shop row by column name; no column makes it return false.
 */
#include "persistence/RefShop.h"

bool RefShop::LoadByLine(const TableRow& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  ItemId = GetInt("ItemId");
  // The leading :: is needed because the member hides the enum.
  UnLockType = GetEnum<::UnLockType>("UnLockType");
  ShopType = GetEnum<::ShopType>("ShopType");
  Param = GetFloat("Param");
  Key = GetString("Key");
  Reward = GetInt("Reward");
  ProductType = GetEnum<::ProductType>("ProductType");
  Icon = GetString("Icon");
  Title = GetString("Title");
  return true;
}
