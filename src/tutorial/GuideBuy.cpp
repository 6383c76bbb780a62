/*
 * Runs the first-purchase guide as two steps, unless a gear is already owned, in which case the
 * chain ends at once. The first step points at the Buy button and finishes when the store window
 * is open. The second drags a finger from the store's first offer to a board cell until the
 * purchase message sets isOver, hiding the store's close button meanwhile.
 */
#include "tutorial/GuideBuy.h"

#include "frame/Send.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/GearStoreWindow.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"

namespace {
// Registering and unregistering both build the callback here, so the two name the same method and
// node.
BroadcastCallBack BuyListener(GuideBuyNode2* node) { return BroadcastCallBack::Of<&GuideBuyNode2::OnHasBuyOne>(node); }

GearStoreWindow* OpenStore() {
  if (!WindowMgr::HasInstance() || !WindowMgr::Instance().IsOpen(GearStoreWindow::WindowName)) return nullptr;
  return WindowMgr::Instance().GetWindow<GearStoreWindow>();
}
}  // namespace

void GuideBuy::DOListen() {
  if (HasAnyGear()) {
    GuideChainOver();
    return;
  }
  LinkToMgr();
}

bool GuideBuy::HasAnyGear() {
  GearWorldInfoMgr& worlds = GearWorldInfoMgr::Instance();
  // The bound is inclusive: a result of 0 still checks world 0.
  for (int32_t w = 0; w <= worlds.HasUnlockWorld(); ++w) {
    if (!worlds.GetGearWorldInfo(w).gearInfos.empty()) return true;
  }
  return false;
}

void GuideBuy::MakeSteps() {
  guideChain.push_back(std::make_unique<GuideBuyNode>());
  guideChain.push_back(std::make_unique<GuideBuyNode2>());
}

void GuideBuyNode::Start() {
  finger.emplace(GuideFinger::Finger);
  finger->SetTip("Tap Buy to get your first gear");
}

void GuideBuyNode::Update(float) {
  if (OpenStore() != nullptr) {
    isOver = true;
    return;
  }
  const MainWindow* main = WindowMgr::HasInstance() ? WindowMgr::Instance().GetWindow<MainWindow>() : nullptr;
  // A null target hides the fingertip until the button exists.
  finger->PointAt(main != nullptr && main->btnBuy != nullptr ? &main->btnBuy->gameObject() : nullptr);
}

void GuideBuyNode::Over() {
  if (finger) finger->Release();
  finger.reset();
}

void GuideBuyNode2::Start() {
  finger.emplace(GuideFinger::FingerTrail);
  finger->SetTip({});  // the store's own title says what to do
  Send::RegisterMsg(SendType::HasBuyOne, BuyListener(this));
  ShowStoreClose(false);
}

void GuideBuyNode2::Update(float dt) {
  GearStoreWindow* store = OpenStore();
  ShowStoreClose(false);  // the store may have been built after the step began
  // With the store closed, from is null and Drag hides the finger, but the step keeps waiting.
  const gf::GameObject* from = store != nullptr ? (*store)[0].DrageRange : nullptr;
  finger->Drag(dt, ElementPixels(from), CellPixels(CellX, CellY));
}

void GuideBuyNode2::Over() {
  if (finger) finger->Release();
  finger.reset();
  StopListen();
  ShowStoreClose(true);
}

// Also run by the destructor, so a node destroyed without Over leaves no callback to itself.
void GuideBuyNode2::StopListen() { Send::UnregisterMsg(SendType::HasBuyOne, BuyListener(this)); }

void GuideBuyNode2::ShowStoreClose(bool shown) {
  if (!WindowMgr::HasInstance()) return;
  GearStoreWindow* store = WindowMgr::Instance().GetWindow<GearStoreWindow>();
  if (store != nullptr && store->BtnClose != nullptr) store->BtnClose->gameObject().SetActive(shown);
}
