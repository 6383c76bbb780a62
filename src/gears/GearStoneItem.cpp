/*
 * Prices a store offer from the gear curve, the flying reward and the player's cash. The result is
 * stored in the item, so later changes of cash or purchase count do not move a standing offer;
 * only ForceSetLV prices it again. Price lays the empty-board rule over the stored value without
 * changing it.
 */
#include "gears/GearStoneItem.h"

#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "gears/GearStoneBuyTimeMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "gears/UpgradeMgr.h"
#include "platform/Log.h"

#include <algorithm>

// LV() and GeatType() read the member, not the moved-from parameter, so gearInfo must stay
// declared before price.
GearStoneItem::GearStoneItem(std::shared_ptr<::GearInfo> gearInfo)
    : gearInfo(std::move(gearInfo)), price(GetPrice(LV(), GeatType())) {}

GearStoneItem::GearStoneItem(const GearInfoWithPrice& saved)
    : gearInfo(std::make_shared<::GearInfo>(saved.GearType, saved.LV)), price(saved.price) {}

double GearStoneItem::Price() const {
  return GearWorldInfoMgr::Instance().GetCurWorldInfo().gearInfos.empty() ? 0.0 : price;
}

void GearStoneItem::ForceSetLV(int32_t lv) {
  gearInfo->LV = lv;
  price = GetPrice(lv, GeatType());
}

// The type does not enter the price: both types share the curve and the purchase count.
double GearStoneItem::GetPrice(int32_t lv, ::GearType) {
  const int32_t ballGrade = UpgradeMgr::Instance().GetCurBallLV();
  const int32_t world = GearWorldInfoMgr::Instance().CurWorldIndex();
  const double curve =
      Constant::GetGearPrice(lv, GearStoneBuyTimeMgr::Instance().GetHasBuyTime(world, lv));
  const float m = lv <= 1 ? 1.0f : 1.2f;
  // With ball grade 1 this is 15 seconds at level 1, so the limit is 15/180, a twelfth of the
  // flying reward; from level 2 it is 18 seconds, a tenth.
  const float WaitingSecond = m * static_cast<float>(2 * ballGrade + 13);
  const double PriceLimit =
      FlyRewardMgr::Instance().GetFlyRewardValue() / static_cast<double>(180.0f / WaitingSecond);
  gf::log::Info("当前价格限制秒收益PriceLimit：{0}  WaitingSecond；{1}",
                ToolMgr::Instance().ACNum(PriceLimit, false, 3), WaitingSecond);
  // With a curve price of 500 and a limit of 300, a player with 200 cash is asked 300 and one with
  // 600 is asked 500. A curve price of 200 is raised to 300 for both.
  if (curve > PriceLimit && curve > CurrencyMgr::Instance().Gold()) return PriceLimit;
  return std::max(curve, PriceLimit);
}
