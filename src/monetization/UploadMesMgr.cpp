/*
 * Listens to progress messages and sends each as a custom analytics event with three text
 * parameters. Most go through MesEvent, which puts kind, world label and value in that order;
 * props use an event of their own. The handlers read their arguments by position, so they depend
 * on the order in which senders fill MsgArgs, and they return early when a needed argument is
 * absent.
 */
#include "monetization/UploadMesMgr.h"

#include "frame/Send.h"
#include "gears/GearWorldInfoMgr.h"
#include "gears/UpgradeInfo.h"
#include "persistence/LocalSave.h"
#include "platform/publisher/Publisher.h"
#include "props/PropViewMgr.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace {
// World indices start at 0 and labels at 1: index 0 becomes "W1".
std::string WorldLabel(int32_t worldIndex) { return fmt::format("W{0}", worldIndex + 1); }

void MesEvent(std::string_view kind, int32_t worldIndex, int32_t value) {
  const std::array<std::string, 3> params{std::string(kind), WorldLabel(worldIndex), std::to_string(value)};
  gf::publisher::Analytics().SendCustomEvent("MesEvent", params);
}

template <auto Method>
BroadcastCallBack Handler(UploadMesMgr* mgr) {
  return BroadcastCallBack::Of<Method>(mgr);
}
}  // namespace

void UploadMesMgr::Init() {
  HasReachWorld = LocalSave::GetInt(HasReachWorld_SAVE_KEY, defaultUnlockWorldIndex);
  // Nothing saved means a first start. The handler is called directly, so no other WorldUnlock
  // listener runs, and it saves 1, which keeps this branch from running at the next start.
  if (HasReachWorld == defaultUnlockWorldIndex) {
    HasReachWorld = 0;
    OnWorldUnlock(MsgArgs{0});
  }
  InitMsg();
}

void UploadMesMgr::InitMsg() {
  Send::RegisterMsg(SendType::AreaUnlock, Handler<&UploadMesMgr::OnAreaUnlock>(this));
  Send::RegisterMsg(SendType::WorldUnlock, Handler<&UploadMesMgr::OnWorldUnlock>(this));
  Send::RegisterMsg(SendType::UnlockCylineder, Handler<&UploadMesMgr::OnUnlockCylineder>(this));
  Send::RegisterMsg(SendType::GearUpgradeInfoUp, Handler<&UploadMesMgr::OnGearUpgradeInfoUp>(this));
  Send::RegisterMsg(SendType::LogAddProp, Handler<&UploadMesMgr::OnPropAdd>(this));
}

void UploadMesMgr::ClearMsg() {
  Send::UnregisterMsg(SendType::AreaUnlock, Handler<&UploadMesMgr::OnAreaUnlock>(this));
  Send::UnregisterMsg(SendType::WorldUnlock, Handler<&UploadMesMgr::OnWorldUnlock>(this));
  Send::UnregisterMsg(SendType::UnlockCylineder, Handler<&UploadMesMgr::OnUnlockCylineder>(this));
  Send::UnregisterMsg(SendType::GearUpgradeInfoUp, Handler<&UploadMesMgr::OnGearUpgradeInfoUp>(this));
  Send::UnregisterMsg(SendType::LogAddProp, Handler<&UploadMesMgr::OnPropAdd>(this));
}

// Reports the state a new world begins with: value 1 for area, ball and income, and layers 1 to 3,
// six events in all. For index 2 the label is "W3" and 3 is saved.
void UploadMesMgr::OnWorldUnlock(const MsgArgs& obj) {
  if (obj.Length() < 1) return;
  const int32_t world = obj[0].As<int32_t>();
  HasReachWorld = world + 1;
  LocalSave::SetInt(HasReachWorld_SAVE_KEY, HasReachWorld);
  MesEvent("AreaUnlock", world, 1);
  MesEvent("BallGreaLV", world, 1);
  MesEvent("IncomeGreaLV", world, 1);
  for (int32_t layer : {1, 2, 3}) MesEvent("CylinderLayer", world, layer);
}

void UploadMesMgr::OnAreaUnlock(const MsgArgs& obj) {
  if (obj.Length() < 1) return;
  // The message carries only the area, so the world is the current one. The area index is 0-based:
  // index 1 is sent as 2.
  MesEvent("AreaUnlock", GearWorldInfoMgr::Instance().CurWorldIndex(), obj[0].As<int32_t>() + 1);
}

// Expects the world index, then an UpgradeInfo pointer. A null pointer or an upgrade type other
// than Ball and Income sends nothing.
void UploadMesMgr::OnGearUpgradeInfoUp(const MsgArgs& obj) {
  if (obj.Length() < 2) return;
  const auto* info = obj[1].As<UpgradeInfo*>();
  if (info == nullptr) return;
  const int32_t world = obj[0].As<int32_t>();
  if (info->UpgradeType == GearType::Ball) {
    MesEvent("BallGreaLV", world, info->Grade());
  } else if (info->UpgradeType == GearType::Income) {
    MesEvent("IncomeGreaLV", world, info->Grade());
  }
}

// Expects the world index, then the layer, which is sent unchanged, unlike the area index.
void UploadMesMgr::OnUnlockCylineder(const MsgArgs& obj) {
  if (obj.Length() < 2) return;
  MesEvent("CylinderLayer", obj[0].As<int32_t>(), obj[1].As<int32_t>());
}

void UploadMesMgr::OnPropAdd(const MsgArgs& obj) {
  // A message without arguments counts as "Money".
  const bool isAD = obj.Length() > 0 && obj[0].As<bool>();
  // Here the world label comes first, followed by the prop count at this moment and the source.
  const std::array<std::string, 3> params{WorldLabel(GearWorldInfoMgr::Instance().CurWorldIndex()),
                                          std::to_string(PropViewMgr::Instance().PropNum()),
                                          isAD ? "AD" : "Money"};
  gf::publisher::Analytics().SendCustomEvent("FlyPropNum", params);
}
