/*
 * Keeps two saved level records and raises one when a merge message carries a gear above it. Init
 * loads the records before it registers OnMerge, so the first merge is compared with saved values
 * and not with the default 1.
 */
#include "gears/ShowNewGearMgr.h"

#include "frame/BroadcastCallBack.h"
#include "frame/Send.h"
#include "gears/BaseGearView.h"
#include "persistence/LocalSave.h"

void ShowNewGearMgr::Init() {
  InitMaxGetLevelGear();
  InitMaxGetBallGear();
  InitMsg();
}

void ShowNewGearMgr::InitMsg() {
  Send::RegisterMsg(SendType::Merge, BroadcastCallBack::Of<&ShowNewGearMgr::OnMerge>(this));
}

void ShowNewGearMgr::SetMaxGetLevelGear(int32_t value) {
  maxGetLevelGear_ = value;
  LocalSave::SetInt(MaxGetLevelGear_SAVE_KEY, value);
}

void ShowNewGearMgr::SetMaxGetBallGear(int32_t value) {
  maxGetBallGear_ = value;
  LocalSave::SetInt(MaxGetBallGear_SAVE_KEY, value);
}

void ShowNewGearMgr::InitMaxGetLevelGear() { maxGetLevelGear_ = LocalSave::GetInt(MaxGetLevelGear_SAVE_KEY, 1); }
void ShowNewGearMgr::InitMaxGetBallGear() { maxGetBallGear_ = LocalSave::GetInt(MaxGetBallGear_SAVE_KEY, 1); }

// A message without a usable gear view is ignored. With a record of 4, a merge to level 4 returns
// early, while level 5 is saved and then passed to showNewGear, if one is set.
void ShowNewGearMgr::OnMerge(const MsgArgs& obj) {
  if (obj.Length() == 0 || !obj[0].Is<BaseGearView*>()) return;
  const BaseGearView* view = obj[0].As<BaseGearView*>();
  if (view == nullptr || view->GearInfo() == nullptr) return;
  const GearType type = view->GearInfo()->GearType;
  const int32_t lv = view->LV();
  if (type == GearType::Income) {
    if (MaxGetLevelGear() >= lv) return;
    SetMaxGetLevelGear(lv);
  } else {
    if (MaxGetBallGear() >= lv) return;
    SetMaxGetBallGear(lv);
  }
  if (showNewGear) showNewGear(type, lv);
}
