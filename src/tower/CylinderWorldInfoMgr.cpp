/*
 * Hands out the tower record of each world and decides when prop changes are saved. Records are
 * created on first request, which also loads their saved data. Prop messages edit the current
 * world's record and set NeedSave, and LateUpdate turns any number of such edits in a frame into
 * one write. Cooldowns stored by LogPropTime are counted down in Update.
 */
#include "tower/CylinderWorldInfoMgr.h"

#include "frame/Send.h"
#include "gears/Constant.h"
#include "gears/GearWorldInfoMgr.h"
#include "monetization/ZorAdMgr.h"
#include "platform/Time.h"
#include "tower/CylinderWorldInfoW1.h"
#include "tower/CylinderWorldInfoW2.h"
#include "tower/CylinderWorldInfoW3.h"

namespace {

// The number in a class name does not follow the world type: type 1 gets W3 and type 2 gets W2. A
// record fits the saved count to its own layout when built, so swapping variants would alter
// existing towers.
std::unique_ptr<CylinderWorldInfo> MakeRecord(int32_t worldIndex) {
  switch (Constant::GetWorldType(worldIndex)) {
    case 0:
      return std::make_unique<CylinderWorldInfoW1>(worldIndex);
    case 1:
      return std::make_unique<CylinderWorldInfoW3>(worldIndex);
    default:
      return std::make_unique<CylinderWorldInfoW2>(worldIndex);
  }
}

}  // namespace

void CylinderWorldInfoMgr::InitMsg() {
  Send::RegisterMsg(SendType::PropAdd,
                    BroadcastCallBack::Of<&CylinderWorldInfoMgr::OnPropAdd>(this));
  Send::RegisterMsg(SendType::PropRemove,
                    BroadcastCallBack::Of<&CylinderWorldInfoMgr::OnPropRemove>(this));
}

void CylinderWorldInfoMgr::ClearMsg() {
  Send::UnregisterMsg(SendType::PropAdd,
                      BroadcastCallBack::Of<&CylinderWorldInfoMgr::OnPropAdd>(this));
  Send::UnregisterMsg(SendType::PropRemove,
                      BroadcastCallBack::Of<&CylinderWorldInfoMgr::OnPropRemove>(this));
}

void CylinderWorldInfoMgr::Update() {
  const float dt = gf::time::DeltaTime();
  for (auto& [world, info] : CylinderWorldInfos) {
    for (auto& [order, cd] : info->PropCDData) {
      // A cooldown may end slightly below zero, as 0.01 less a 0.016 s frame does, and then stays
      // there; treat zero or less as finished.
      if (cd > 0.0f) cd -= dt;
    }
  }
}

void CylinderWorldInfoMgr::LateUpdate() {
  if (!NeedSave) return;
  NeedSave = false;
  // NeedSave does not say which world changed, so the current world must still be the edited one
  // when this runs.
  GetCurWorldInfo().SavePropInfos();
}

CylinderWorldInfo& CylinderWorldInfoMgr::GetCylinderWorldInfo(int32_t WorldIndex) {
  auto& slot = CylinderWorldInfos[WorldIndex];
  if (!slot) slot = MakeRecord(WorldIndex);
  return *slot;
}

CylinderWorldInfo& CylinderWorldInfoMgr::GetCurWorldInfo() {
  return GetCylinderWorldInfo(GearWorldInfoMgr::Instance().CurWorldIndex());
}

void CylinderWorldInfoMgr::CurWorldAddCylinder() {
  GetCurWorldInfo().AddCylineder();
  ZorAdMgr::Instance().ShowInterstitialAD(ADType::WhenAddCylinerLayer);
}

void CylinderWorldInfoMgr::LogPropTime(std::span<const std::pair<int32_t, float>> livePropCDs) {
  auto& kept = GetCurWorldInfo().PropCDData;
  kept.clear();
  for (const auto& [order, cd] : livePropCDs) {
    // Exactly 3 seconds is not kept, only more.
    if (cd > MinKeptPropCD) kept[order] = cd;
  }
}

void CylinderWorldInfoMgr::OnPropAdd(const MsgArgs& objs) {
  // A refused duplicate must not cancel the save of an earlier change in the same frame.
  if (GetCurWorldInfo().AddProp(objs[0].As<int>(), objs[1].As<PropType>())) NeedSave = true;
}

void CylinderWorldInfoMgr::OnPropRemove(const MsgArgs& objs) {
  GetCurWorldInfo().RemoveProp(objs[0].As<int>());
  // RemoveProp does not report whether it found a prop, so the list is written either way.
  NeedSave = true;
}
