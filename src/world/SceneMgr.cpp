/*
 * Takes the world's model from the pool, maps each board cell to the decoration standing on it and
 * shows the decorations of open cells only. SetUp fills that map before the first Refresh;
 * afterwards each AreaUnlock message refreshes again and schedules a tip. SetOff cancels the
 * waiting tip, returns the model to the pool and unregisters the message.
 */
#include "world/SceneMgr.h"

#include "frame/CoDelegator.h"
#include "frame/ObjectPool.h"
#include "frame/Send.h"
#include "frame/ToolMgr.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "ui/WindowMgr.h"
#include "world/AreaUnlockTip.h"

#include <fmt/format.h>

namespace {

constexpr float kTipDelay = 1.0f;  // seconds between an area opening and its tip

void ShowUnlockTip(int32_t areaIndex) {
  BaseWindow* window = WindowMgr::Instance().GetWindow(AreaUnlockTip::WindowName);
  // The cast succeeds only if the window's class also derives from AreaUnlockTip. A null window
  // casts to null, so one test covers both failures.
  auto* tip = dynamic_cast<AreaUnlockTip*>(window);
  if (tip == nullptr) {
    gf::log::Warn("{0} {1}: area {2} opened without its tip", AreaUnlockTip::WindowName,
                  window == nullptr ? "is not available" : "does not take an area", areaIndex);
    return;
  }
  tip->ShowTip(areaIndex);
}

}  // namespace

// World type 0 gives "Scene_01" and type 11 gives "Scene_12".
std::string SceneMgr::ModelName(int32_t worldIndex) {
  return fmt::format("Scene_{0:02}", Constant::GetWorldType(worldIndex) + 1);
}

void SceneMgr::SetUp() {
  const int32_t world = GearWorldInfoMgr::Instance().CurWorldIndex();
  SceneObj = ObjectPool::Instance().Get(ModelFolder, ModelName(world), false);
  // Cleared before the early return, so without a model CellModel finds nothing instead of an old
  // decoration.
  Modle.clear();
  if (SceneObj == nullptr) {
    gf::log::Error("no world model {0}: the board shows no cells", ModelName(world));
    return;
  }
  GearPosMgr& cells = GearPosMgr::Instance();
  if (gf::GameObject* gears = SceneObj->Find("Gears")) {
    for (gf::Transform* group : gears->transform().children()) {
      for (gf::Transform* decoration : group->children()) {
        const glm::vec3 p = decoration->position();
        // The cell is looked up from x and y alone; the decoration's own depth is dropped.
        const CellIndex cell = cells.GetIndex({p.x, p.y, 0.0f});
        if (!Modle.emplace(cell, &decoration->gameObject()).second) {
          gf::log::Error("{0}: two decorations on cell ({1}, {2})", SceneObj->name(), cell.x,
                         cell.y);
        }
      }
    }
  }
  InitMsg();
  Refresh();
  unlockAreaCtr.SetUp(SceneObj->Find("Lock"));
  GearInputLinks::Instance().cellModels = this;
}

void SceneMgr::SetOff() {
  // Withdraws the link only if it still points here, so one set by another object survives.
  if (GearInputLinks::Instance().cellModels == this) GearInputLinks::Instance().cellModels = nullptr;
  // A tip still waiting would otherwise open after the board has been put away.
  CoDelegator::StopRoutine(tipCall_);
  tipCall_ = 0;
  Modle.clear();
  if (SceneObj != nullptr) ObjectPool::Instance().Recycle(SceneObj, true);
  SceneObj = nullptr;
  ClearMsg();
  unlockAreaCtr.SetOff();
}

void SceneMgr::Refresh() {
  // Everything is hidden first, so a decoration left active earlier cannot stay visible on a
  // closed cell.
  for (auto& [cell, decoration] : Modle) decoration->SetActive(false);
  const int32_t world = GearWorldInfoMgr::Instance().CurWorldIndex();
  for (CellIndex cell : GearPosMgr::Instance().AllUnlockPosIndex(world)) {
    const auto it = Modle.find(cell);
    if (it == Modle.end()) {
      gf::log::Error("{0}: open cell ({1}, {2}) has no decoration",
                     SceneObj != nullptr ? SceneObj->name() : std::string("world model"),
                     cell.x, cell.y);
      continue;
    }
    it->second->SetActive(true);
  }
}

void SceneMgr::Update() { unlockAreaCtr.Update(gf::time::DeltaTime()); }

void SceneMgr::InitMsg() {
  Send::RegisterMsg(SendType::AreaUnlock, BroadcastCallBack::Of<&SceneMgr::OnAreaUnlock>(this));
}

void SceneMgr::ClearMsg() {
  Send::UnregisterMsg(SendType::AreaUnlock, BroadcastCallBack::Of<&SceneMgr::OnAreaUnlock>(this));
}

void SceneMgr::OnAreaUnlock(const MsgArgs& args) {
  Refresh();
  const int32_t n = args.Length() > 0 ? args[0].As<int>() : 0;
  // The lambda holds a copy of the number, so the message arguments need not outlive this call.
  tipCall_ = ToolMgr::Instance().DelayCallBack([n] { ShowUnlockTip(n); }, kTipDelay);
}

gf::GameObject* SceneMgr::CellModel(CellIndex cell) {
  const auto it = Modle.find(cell);
  return it != Modle.end() ? it->second : nullptr;
}
