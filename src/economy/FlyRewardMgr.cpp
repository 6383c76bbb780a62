/*
 * Runs the crate cycle: Update counts down, OpenFlyReward draws the contents and raises
 * HasShowFly, and the countdown then stands still until StartReTimeDown or its forced form clears
 * the flag. For a claim, CalAndLogFlyRewardValue must run first, because HasEnoughMoney and
 * GetFlyReward use the amounts it stored.
 */
#include "economy/FlyRewardMgr.h"

#include "economy/CurrencyMgr.h"
#include "frame/RandomUtil.h"
#include "frame/Send.h"
#include "frame/SoundMgr.h"
#include "gears/BallGearView.h"
#include "gears/Constant.h"
#include "gears/GearMgr.h"
#include "persistence/AutoSave.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "props/PropMgr.h"
#include "props/PropViewMgr.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <algorithm>

void FlyRewardMgr::Init() {
  HasShowFly = false;
  updateTimer.ForceSetCurTimer(FirstFlyDelay);
  const int32_t saved = LocalSave::GetInt(HasBuyFlyReward_SAVE_KEY, 1);
  // At least 1, since the counter multiplies the price and 0 would make the prop free. The
  // corrected value is not written back until the counter is next set.
  _HasBuyFlyReward = std::clamp(saved, 1, HasBuyFlyReward_Max);
  if (saved != _HasBuyFlyReward) {
    gf::log::Warn("{0}: saved counter {1} read as {2}", HasBuyFlyReward_SAVE_KEY, saved,
                  _HasBuyFlyReward);
  }
}

void FlyRewardMgr::Update() {
  if (HasShowFly) return;
  if (updateTimer.Update(gf::time::DeltaTime())) OpenFlyReward();
}

void FlyRewardMgr::OpenFlyReward() {
  RrfreshFlyRewardType();
  // Drawn for a cash crate as well; GetFlyReward uses it only for CylinderProp.
  curRewardProptype = static_cast<PropType>(gf::random::Range(0, static_cast<int>(gf::EnumNames<PropType>::names.size())));
  HasShowFly = true;
  gf::log::Info("flying reward: {0} {1}", gf::EnumName(flyRewardType), gf::EnumName(curRewardProptype));
  if (openCrateWindow) openCrateWindow();
}

void FlyRewardMgr::RrfreshFlyRewardType() {
  flyRewardType = GetFlyType();
  if (PropViewMgr::Instance().isFull()) flyRewardType = FlyRewardType::Coin;
}

FlyRewardType FlyRewardMgr::GetFlyType() {
  return RandomUtil::GetRandom<FlyRewardType>(list, Weight);
}

void FlyRewardMgr::SetHasBuyFlyReward(int32_t value) {
  _HasBuyFlyReward = value;
  LocalSave::SetInt(HasBuyFlyReward_SAVE_KEY, _HasBuyFlyReward);
}

double FlyRewardMgr::GetFlyRewardValue() {
  const int32_t layers = CylinderWorldInfoMgr::Instance().GetCurWorldInfo().TrueLayerNum();
  // 10 layers count as 10, but 11 count as 9 and 12 as 10, so the value dips just past the
  // threshold.
  const int32_t CylinederMul = layers > 10 ? layers - 2 : layers;
  double sum = 0.0;
  for (const BallGearView* view : GearMgr::Instance().GetAllBallGearView()) {
    sum += CalValue(view->LV(), CylinederMul, view->GetFillSpeed());
  }
  // Also covers a board without ball gears, where the sum is 0.
  if (sum < MinFlyRewardValue) {
    gf::log::Info("实际飞行：{0}", sum);
    return MinFlyRewardValue;
  }
  return sum;
}

double FlyRewardMgr::CalValue(int32_t lv, int32_t CylinederMul, float FillSpeed) {
  const float perRound = FillSpeed * 144.0f;
  return Constant::GetBallIncome(lv) * static_cast<double>(perRound) * CylinederMul;
}

double FlyRewardMgr::GetPrice() {
  const float value = static_cast<float>(GetFlyRewardValue());
  const float f = _HasBuyFlyReward < 2 ? 1.0f : 1.2f;
  // With a value of 2000, counter 1 gives 200, counter 2 gives 2000 / 10 * 2 * 1.2 = 480, and the
  // cap of 15 gives 3600.
  return value / 10.0f * static_cast<float>(_HasBuyFlyReward) * f;
}

double FlyRewardMgr::CalAndLogFlyRewardValue() {
  flyRewardCoin = GetFlyRewardValue();
  price = GetPrice();
  return flyRewardCoin;
}

bool FlyRewardMgr::HasEnoughMoney() { return CurrencyMgr::Instance().Gold() >= price; }

// Takes no cash from the wallet: charging the price is left to the caller.
void FlyRewardMgr::GetFlyReward(bool isAD) {
  if (flyRewardType == FlyRewardType::CylinderProp) {
    PropMgr::Instance().UseProp(curRewardProptype, Constant::RandomCylinderPosIndex);
    Send::SendMsg(SendType::LogAddProp, MsgArgs{isAD});
  } else {
    CurrencyMgr::Instance().AddCoin(flyRewardCoin);
    SoundMgr::PlaySound(gf::audio::Sound::Cash);
  }
  gf::log::Info("flying reward claimed: {0}{1}", gf::EnumName(flyRewardType), isAD ? " by advert" : " for cash");
  // Capped here because SetHasBuyFlyReward stores whatever it is given.
  if (!isAD) SetHasBuyFlyReward(std::min(HasBuyFlyReward_Max, _HasBuyFlyReward + 1));
  AutoSave::Instance().CommitSoon("claimed reward");
}

bool FlyRewardMgr::isFlyRewordZero() { return GearMgr::Instance().GetAllBallGearView().empty(); }

void FlyRewardMgr::StartReTimeDown() {
  HasShowFly = false;
  updateTimer.ForceSetCurTimer(FlyrewardCD);
}

void FlyRewardMgr::StartReTimeDown_Force() {
  // Cleared as well as the timer being set, because Update returns early while the flag is up.
  HasShowFly = false;
  updateTimer.ForceSetCurTimer(1.0f);
}
