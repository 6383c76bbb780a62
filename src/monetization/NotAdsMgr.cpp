/*
 * Holds the advert removal and the daily reward counts, both backed by LocalSave. A removal is
 * granted through RemoveAds, whose RemoveAd message leads back to OnRemoveAD to stamp the start
 * time; Update then watches a timed one until it ends. ZorAdMgr asks here before showing an advert
 * and reports paid rewards back. init must run first, since it loads the state and registers the
 * listeners.
 */
#include "monetization/NotAdsMgr.h"

#include "frame/SystemSend.h"
#include "monetization/AdTip.h"
#include "persistence/LocalSave.h"
#include "persistence/SavedMoment.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

int64_t Now() { return gf::GetClock().UtcSeconds(); }

// Guards the cast from a saved number: 0 to 3 are valid, while -1 or 4 is logged and counts as
// None.
RemoveADType ParseRemoveType(int32_t stored) {
  if (stored >= 0 && stored <= static_cast<int32_t>(RemoveADType::Limit)) {
    return static_cast<RemoveADType>(stored);
  }
  gf::log::Warn("{0} holds {1}, not a removal; counting None", NotAdsMgr::REMOVE_AD_KEY, stored);
  return RemoveADType::None;
}

}  // namespace

void NotAdsMgr::init() {
  m_isRemoveAD = LocalSave::GetInt(REMOVE_AD_KEY, 0);
  m_limitRemoveADDay = LocalSave::GetInt(LimitAD_Days, 0);
  m_removeADTime = LoadSavedMoment(Purchase_AD_TIME);
  removeADType = ParseRemoveType(m_isRemoveAD);
  InitMsg();
}

void NotAdsMgr::InitMsg() {
  SystemSend::RegisterMsg(SystemSendType::RemoveAd, BroadcastCallBack::Of<&NotAdsMgr::OnRemoveAD>(this));
  SystemSend::RegisterMsg(SystemSendType::DayGoby,
                          BroadcastCallBack::Of<&NotAdsMgr::ResetRewardPlusCount>(this));
}

void NotAdsMgr::ClearMsg() {
  SystemSend::UnregisterMsg(SystemSendType::RemoveAd, BroadcastCallBack::Of<&NotAdsMgr::OnRemoveAD>(this));
  SystemSend::UnregisterMsg(SystemSendType::DayGoby,
                            BroadcastCallBack::Of<&NotAdsMgr::ResetRewardPlusCount>(this));
}

// Only a timed removal can run out, so the other states cost nothing per frame. One that ended
// while the game was closed is dropped at the first check, after CycleTime has built up.
void NotAdsMgr::Update(float dt) {
  if (removeADType != RemoveADType::Limit) return;
  timer += dt;
  if (timer < CycleTime) return;
  timer = 0.0f;
  CheckExpiry();
}

void NotAdsMgr::CheckExpiry() {
  if (GetRemainTime() > 0) return;
  gf::log::Info("移除广告去除");
  // The state changes before the message goes out, so views that refresh on it read None.
  SetRemoveType(RemoveADType::None);
  SystemSend::SendMsg(SystemSendType::RefreshPurchView);
}

// Keeps the enum, its integer copy and the saved value equal; change the removal through here.
void NotAdsMgr::SetRemoveType(RemoveADType type) {
  removeADType = type;
  m_isRemoveAD = static_cast<int32_t>(type);
  LocalSave::SetInt(REMOVE_AD_KEY, m_isRemoveAD);
}

void NotAdsMgr::RemoveAds(RemoveADType type) {
  // The start time is set only by the listener for this message, so InitMsg must have run before a
  // removal is granted.
  SystemSend::SendMsg(SystemSendType::RemoveAd);
  // A permanent removal is never narrowed by a later one.
  if (static_cast<RemoveADType>(m_isRemoveAD) == RemoveADType::Plus) return;
  SetRemoveType(type);
  gf::log::Info("Remove Inter AD Success!");
}

void NotAdsMgr::RemoveAdLimitDay(int32_t Day) {
  // The day count is stored before RemoveAds switches to Limit, so the expiry check never pairs
  // the new state with an old length.
  m_limitRemoveADDay = Day;
  LocalSave::SetInt(LimitAD_Days, Day);
  RemoveAds(RemoveADType::Limit);
}

void NotAdsMgr::OnRemoveAD(const MsgArgs&) {
  m_removeADTime = Now();
  LocalSave::SetString(Purchase_AD_TIME, std::to_string(m_removeADTime));
}

// For 7 days the span is 604800 seconds; one day after the start 518400 remain. At exactly 0
// CheckExpiry already ends the removal.
int64_t NotAdsMgr::GetRemainTime() const {
  return m_removeADTime + static_cast<int64_t>(m_limitRemoveADDay) * OneDay - Now();
}

bool NotAdsMgr::IsLimited(ADType adType) {
  return std::find(limitRewardADList.begin(), limitRewardADList.end(), adType) != limitRewardADList.end();
}

// The kind's name is part of the save key, so renaming a kind in EnumNames loses sight of its
// saved count.
std::string NotAdsMgr::RewardPlusKey(ADType adType) {
  return std::string(Reward_Plus_) + std::string(gf::EnumName(adType));
}

int NotAdsMgr::GetRewardPlusCount(ADType adType) const { return LocalSave::GetInt(RewardPlusKey(adType), 0); }

// Kinds outside limitRewardADList, such as Prop, are ignored: no count is saved and no message
// sent.
void NotAdsMgr::AddRewardPlusCount(ADType adType, int addCount) {
  if (!IsLimited(adType)) return;
  LocalSave::SetInt(RewardPlusKey(adType), GetRewardPlusCount(adType) + addCount);
  SystemSend::SendMsg(SystemSendType::ADTimeChange);
}

bool NotAdsMgr::IsMaxRewardPlusCount(ADType adType) const {
  // Count 9 still allows one more reward; count 10 is the cap.
  return IsLimited(adType) && GetRewardPlusCount(adType) > MaxRewardPlusCount - 1;
}

int NotAdsMgr::GetRemainRemoveADTime(ADType adType) const {
  return IsLimited(adType) ? MaxRewardPlusCount - GetRewardPlusCount(adType) : 0;
}

// All counts are zeroed before the single message, so a listener reads the new values for every
// kind.
void NotAdsMgr::ResetRewardPlusCount(const MsgArgs&) {
  for (ADType adType : limitRewardADList) LocalSave::SetInt(RewardPlusKey(adType), 0);
  SystemSend::SendMsg(SystemSendType::ADTimeChange);
}

bool NotAdsMgr::IsRemoveRewardAD(ADType type) const {
  if (removeADType == RemoveADType::Limit) gf::log::Info("测试");
  if (removeADType != RemoveADType::Limit && removeADType != RemoveADType::Plus) return false;
  if (IsMaxRewardPlusCount(type)) {
    ShowAdTip("Waiting to refresh!");
    return false;
  }
  return true;
}
