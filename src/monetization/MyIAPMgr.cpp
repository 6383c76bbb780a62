/*
 * Carries shop rows to the purchase layer and purchases back into the game. Init builds IAPList
 * from ShopMgr's rows, hooks up the events and starts the layer. Later the layer either raises an
 * event that is passed on as a message, or reports a reward that OnPurchaseRewardUserEvent pays.
 */
#include "monetization/MyIAPMgr.h"

#include "economy/BoostModule.h"
#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "frame/Send.h"
#include "frame/ToolMgr.h"
#include "monetization/ShopMgr.h"
#include "monetization/ZorAdMgr.h"
#include "persistence/LocalSave.h"
#include "platform/EnumNames.h"
#include "platform/Log.h"
#include "platform/publisher/Publisher.h"

#include <fmt/format.h>

namespace {
gf::PurchaseService& Store() { return gf::publisher::Purchases(); }
}  // namespace

void MyIAPMgr::Init() {
  IAPList.clear();
  for (const ShopItemInfo& info : ShopMgr::Instance().itemInfoList) AddIAP(*info.refShop);
  // The handlers are set before the layer starts, so an event raised during its start already
  // finds them.
  Store().SetEvents({
      .stateChanged = [] { Send::SendMsg(SendType::RefreshShopState); },
      .pending = [](const std::string&) { Send::SendMsg(SendType::PurchasePending); },
      .success =
          [](const std::string& productId, int count) {
            Send::SendMsg(SendType::PurchaseSuccess, MsgArgs{MsgValue(productId), MsgValue(count)});
          },
      .failed = [](const std::string& reason) { Send::SendMsg(SendType::PurchaseFail, MsgArgs{MsgValue(reason)}); },
      .rewardUser = [](const gf::IAPData& record,
                       int buyNum) { MyIAPMgr::Instance().OnPurchaseRewardUserEvent(record, buyNum); },
      .restoreResult = [](bool ok) { Send::SendMsg(SendType::PurchaseRestoreResult, MsgArgs{MsgValue(ok)}); },
  });
  Store().Init(IAPList);
}

// The enum values travel as their names; OnPurchaseRewardUserEvent parses rewardType back, so both
// sides must use the same name table. A Param of 4.99 gives the desc "$4.99".
void MyIAPMgr::AddIAP(const RefShop& row) {
  IAPList.push_back({.id = row.Key,
                     .productType = std::string(gf::EnumName(row.ProductType)),
                     .defaultPrice = row.Param,
                     .desc = fmt::format("${0}", row.Param),
                     .rewardType = std::string(gf::EnumName(row.ShopType)),
                     .rewardNum = row.Reward,
                     .iconStr = row.Icon});
}

void MyIAPMgr::Purchase(std::string_view productID) { Store().Purchase(productID); }
void MyIAPMgr::RestorePurchase() { Store().RestorePurchase(); }
// Starts the layer again with the list that Init built; before Init that list is empty.
void MyIAPMgr::CheckIAPInit() { Store().Init(IAPList); }
std::optional<gf::IAPData> MyIAPMgr::GetIAPData(std::string_view productID) const {
  return Store().GetIAPData(productID);
}
const std::vector<gf::IAPData>& MyIAPMgr::GetIAPList() const { return Store().GetIAPList(); }

// One flying reward per 3 minutes: with a reward of 300, 2 hours pay 300 / 3 * 2 * 60 = 12000,
// which is 40 rewards.
double MyIAPMgr::TimeMoneyCash(int hours) {
  return FlyRewardMgr::Instance().GetFlyRewardValue() / 3.0 * hours * 60.0;
}

std::string MyIAPMgr::PriceText(const RefShop& row) {
  if (const auto record = Store().GetIAPData(row.Key)) return record->desc;
  return "$" + ToolMgr::Instance().ACNum2Float(row.Param, true, 3);
}

void MyIAPMgr::OnPurchaseRewardUserEvent(const gf::IAPData& record, int buyNum) {
  const ShopType type = gf::ParseEnumExact<ShopType>(record.rewardType).value_or(ShopType::None);
  gf::log::Warn("购买内容：{0}", gf::EnumName(type));
  // 2 purchases of a record with rewardNum 5 give 10 units; the type decides whether a unit is a
  // ticket, an hour of cash or a stretch of boost.
  const int units = buyNum * record.rewardNum;
  switch (type) {
    case ShopType::ADSkinTicket:
      ZorAdMgr::Instance().ZorSkinADTicket.GetCard(units);
      break;
    case ShopType::TimeMoney:
      CurrencyMgr::Instance().AddCoin(TimeMoneyCash(units));
      break;
    case ShopType::DoubleIncome:
      // Each unit adds 1800. Multiplying before halving keeps odd counts exact: 3 units give 5400.
      BoostModule::Instance().StartBoost(static_cast<float>(units * 3600 / 2));
      break;
    case ShopType::None:
      break;
  }
  LocalSave::SaveAll();
}
