#include "economy/FlyRewardMgr.h"

#include "gears/BallGearView.h"
#include "gears/Constant.h"
#include "gears/GearMgr.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <algorithm>

void FlyRewardMgr::Init() {
  const int32_t saved = LocalSave::GetInt(HasBuyFlyReward_SAVE_KEY, 1);
  _HasBuyFlyReward = std::clamp(saved, 1, HasBuyFlyReward_Max);
  if (saved != _HasBuyFlyReward) {
    gf::log::Warn("{0}: saved counter {1} read as {2}", HasBuyFlyReward_SAVE_KEY, saved,
                  _HasBuyFlyReward);
  }
}

void FlyRewardMgr::SetHasBuyFlyReward(int32_t value) {
  _HasBuyFlyReward = value;
  LocalSave::SetInt(HasBuyFlyReward_SAVE_KEY, _HasBuyFlyReward);
}

double FlyRewardMgr::GetFlyRewardValue() {
  const int32_t layers = CylinderWorldInfoMgr::Instance().GetCurWorldInfo().TrueLayerNum();
  const int32_t CylinederMul = layers > 10 ? layers - 2 : layers;
  double sum = 0.0;
  for (const BallGearView* view : GearMgr::Instance().GetAllBallGearView()) {
    sum += CalValue(view->LV(), CylinederMul, view->GetFillSpeed());
  }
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
