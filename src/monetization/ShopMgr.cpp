/*
 * Wraps each RefShop row in a ShopItemInfo and passes purchases on to MyIAPMgr. Items only point
 * at their rows, so the table must outlive the list.
 */
#include "monetization/ShopMgr.h"

#include "monetization/MyIAPMgr.h"
#include "ui/IAPWaitWindow.h"

void ShopItemInfo::TryIAPUnclokItem() const {
  if (refShop->UnLockType != UnLockType::Purchase) return;
  if (auto* wait = IAPWaitWindow::Instance()) wait->ShowWindow({});
  MyIAPMgr::Instance().Purchase(refShop->Key);
}

void ShopMgr::Init() {
  // Rebuilding invalidates pointers that GetShopItemInfo returned earlier.
  itemInfoList.clear();
  for (const auto& [id, row] : RefShop::cacheMap) itemInfoList.emplace_back(row);
}

const ShopItemInfo* ShopMgr::GetShopItemInfo(int itemId) const {
  for (const ShopItemInfo& info : itemInfoList) {
    if (info.refShop->ItemId == itemId) return &info;
  }
  return nullptr;
}
