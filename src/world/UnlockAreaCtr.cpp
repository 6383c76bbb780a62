/*
 * Keeps the row of area locks in step with the number of open areas. SetUp wraps the model's
 * locks, picks the waiting one and starts listening; from then on messages drive everything but
 * the pulse, which Update passes to the waiting lock. A tap asks GearWorldInfoMgr for the
 * purchase, and the locks change when the AreaUnlock message arrives. SetOff must run before the
 * model is given up, because the list holds plain pointers into it.
 */
#include "world/UnlockAreaCtr.h"

#include "animation/ViewDistribute.h"
#include "frame/Send.h"
#include "frame/SystemSend.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfo.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "world/SceneRectClickProxy.h"

#include <fmt/format.h>

void UnlockAreaCtr::SetUp(gf::GameObject* lockRoot) {
  UnlockGameobh.clear();
  CurUnlockArea = nullptr;
  for (int32_t n = 1; n <= GearWorldInfo::MaxArea; ++n) {
    const std::string name = fmt::format("Area_0{0}", n);
    gf::GameObject* object = lockRoot != nullptr ? lockRoot->Find(name) : nullptr;
    if (object == nullptr) {
      // Without every lock the list would no longer line up with the area numbers.
      gf::log::Error("world model has no lock {0}; areas cannot be bought here", name);
      UnlockGameobh.clear();
      return;
    }
    UnlockGameobh.emplace_back(object, n);
  }
  // Comes after the list is full: CurUnlockArea points into the vector, and a later emplace_back
  // could move the elements.
  Refresh();
  InitMsg();
}

void UnlockAreaCtr::SetOff() {
  // A badge stopped in mid-pulse would keep its swollen scale, and the next SetUp on the same
  // model would take that as the rest scale.
  for (UnlockArea& area : UnlockGameobh) area.Clear();
  UnlockGameobh.clear();
  CurUnlockArea = nullptr;
  ClearMsg();
}

void UnlockAreaCtr::Refresh() {
  // The count of open areas is also the index of the next one. With h = 2, locks 0 and 1 are
  // hidden, lock 2 shows its price, and locks 3 and 4 show padlocks; with h = 5 none waits.
  const int32_t h = GearPosMgr::Instance().HasUnlockArea();
  CurUnlockArea = nullptr;
  for (size_t i = 0; i < UnlockGameobh.size(); ++i) {
    UnlockArea& area = UnlockGameobh[i];
    area.SetActive(int32_t(i) >= h);
    area.SetWatingUnlock(false);
  }
  if (h < int32_t(UnlockGameobh.size())) {
    CurUnlockArea = &UnlockGameobh[size_t(h)];
    CurUnlockArea->SetWatingUnlock(true);
  }
}

void UnlockAreaCtr::InitMsg() {
  Send::RegisterMsg(SendType::AreaUnlock, BroadcastCallBack::Of<&UnlockAreaCtr::OnAreaUnlock>(this));
  Send::RegisterMsg(SendType::PlayClick, BroadcastCallBack::Of<&UnlockAreaCtr::OnPlayClick>(this));
  SystemSend::RegisterMsg(SystemSendType::GoldChange,
                          BroadcastCallBack::Of<&UnlockAreaCtr::OnGoldChange>(this));
}

void UnlockAreaCtr::ClearMsg() {
  Send::UnregisterMsg(SendType::AreaUnlock,
                      BroadcastCallBack::Of<&UnlockAreaCtr::OnAreaUnlock>(this));
  Send::UnregisterMsg(SendType::PlayClick,
                      BroadcastCallBack::Of<&UnlockAreaCtr::OnPlayClick>(this));
  SystemSend::UnregisterMsg(SystemSendType::GoldChange,
                            BroadcastCallBack::Of<&UnlockAreaCtr::OnGoldChange>(this));
}

void UnlockAreaCtr::Update(float dt) {
  if (CurUnlockArea != nullptr) CurUnlockArea->Update(dt);
}

void UnlockAreaCtr::OnPlayClick(const MsgArgs& args) {
  const gf::Camera* camera = gf::Camera::Main();
  if (CurUnlockArea == nullptr || camera == nullptr || (args.Length() == 0)) return;
  const SceneRectClickProxy* tapArea = CurUnlockArea->sceneRectClickProxy;
  if (tapArea == nullptr || !tapArea->isSceneClick(*camera, args[0].As<glm::vec2>())) return;
  GearWorldInfoMgr::Instance().CallUnlockArea();
}

void UnlockAreaCtr::OnGoldChange(const MsgArgs&) {
  // Padlocked areas are refreshed too, so each has the right colour and pulse state when its turn
  // to wait comes.
  for (UnlockArea& area : UnlockGameobh) area.RefreshTextClor();
}

void UnlockAreaCtr::OnAreaUnlock(const MsgArgs& args) {
  // Without an argument n is 0, which is outside the range: the effect is skipped, but the locks
  // are still refreshed.
  const int32_t n = (args.Length() == 0) ? 0 : args[0].As<int>();
  if (n >= 1 && n <= int32_t(UnlockGameobh.size())) {
    const SceneRectClickProxy* tapArea = UnlockGameobh[size_t(n - 1)].sceneRectClickProxy;
    if (tapArea != nullptr) ViewDistribute::ShowMergeFX(tapArea->GetCenter());
  }
  Refresh();
}
