// The game's side of the store: registers the shop's products with the purchase layer, starts
// purchases, turns the layer's events into game messages and grants what a purchase pays.
#pragma once

#include "frame/Singleton.h"
#include "persistence/RefEnums.h"
#include "platform/publisher/PurchaseService.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RefShop;

class MyIAPMgr : public Singleton<MyIAPMgr> {
 public:
  // After ShopMgr::Init: one record per product, the layer's events, the layer's start.
  void Init();
  void Purchase(std::string_view productID);
  void RestorePurchase();
  void CheckIAPInit();
  std::optional<gf::IAPData> GetIAPData(std::string_view productID) const;
  const std::vector<gf::IAPData>& GetIAPList() const;

  // Pays buyNum purchases of the record's reward and flushes the save.
  void OnPurchaseRewardUserEvent(const gf::IAPData& record, int buyNum);
  // The cash a time-money purchase of that many hours pays now: 20 flying rewards an hour.
  static double TimeMoneyCash(int hours);
  // The store's price when it has answered, else "$" and the table price.
  static std::string PriceText(const RefShop& row);

  std::vector<gf::IAPData> IAPList;

 private:
  void AddIAP(const RefShop& row);
};
