/*
 * Holds the grade of one upgrade track, keeps it in step with local storage and moves it up. The
 * constructor loads the grade; callers then test CanUpgarade, take UpgradePrice themselves and
 * call Upgrade, which saves, announces the change and asks for an interstitial ad.
 */
#include "gears/UpgradeInfo.h"

#include "economy/CurrencyMgr.h"
#include "frame/Send.h"
#include "gears/Constant.h"
#include "monetization/ZorAdMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "platform/publisher/Publisher.h"

#include <algorithm>

UpgradeInfo::UpgradeInfo(::GearType UpgradeType, int32_t World, int32_t MaxLV)
    : MaxLV(MaxLV), UpgradeType(UpgradeType), World(World) {
  InitGrade();
}

void UpgradeInfo::InitGrade() {
  const std::string key = GetGrade_SAVE_KEY();
  const int32_t saved = LocalSave::GetInt(key, 1);
  // The clamp needs MaxLV to be at least 1. The capped grade stays in memory only; the stored
  // value changes at the next SetGrade.
  _Grade = std::clamp(saved, 1, MaxLV);
  // A grade past the top would offer gears of levels that do not exist.
  if (saved != _Grade) gf::log::Warn("{0}: saved grade {1} read as {2}", key, saved, _Grade);
}

void UpgradeInfo::SetGrade(int32_t value) {
  _Grade = value;
  LocalSave::SetInt(GetGrade_SAVE_KEY(), _Grade);
}

std::string UpgradeInfo::GetGrade_SAVE_KEY() const {
  return fmt::format(fmt::runtime(Grade_SAVE_KEY), World, gf::EnumName(UpgradeType));
}

double UpgradeInfo::UpgradePrice() const { return Constant::GetGearUpgradePrice(_Grade); }

bool UpgradeInfo::CanUpgarade() const {
  if (IsReachMax()) return false;
  return CurrencyMgr::Instance().Gold() >= UpgradePrice();
}

void UpgradeInfo::Upgrade() {
  if (IsReachMax()) {
    gf::log::Warn("{0}: already at grade {1}, the upgrade is refused", GetGrade_SAVE_KEY(), _Grade);
    return;
  }
  // The grade is raised and saved before the message goes out, so a listener that reads it through
  // the sent pointer sees the new grade and the price of the next step.
  SetGrade(_Grade + 1);
  if (UpgradeType == ::GearType::Ball) gf::publisher::Analytics().LevelTotalEvent();
  Send::SendMsg(SendType::GearUpgradeInfoUp, MsgArgs{static_cast<int>(World), this});
  ZorAdMgr::Instance().ShowInterstitialAD(ADType::WhenUpgrade);
}
