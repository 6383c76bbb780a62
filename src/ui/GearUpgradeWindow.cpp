/*
 * Connects two upgrade panels to the tracks held by UpgradeMgr. Opening the window refreshes both,
 * and an upgrade in either one comes back through OnUpgrade to AllRefresh, which redraws both.
 * Gold changes bypass the window and go straight to the panels.
 */
#include "ui/GearUpgradeWindow.h"

#include "frame/FindCtrl.h"
#include "frame/SystemSend.h"
#include "gears/UpgradeMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/WindowMgr.h"

namespace {
BroadcastCallBack GoldListener(UpgradePanle* p) { return BroadcastCallBack::Of<&UpgradePanle::WhenGoldChange>(p); }

// If the path is missing, the panel is built over the window itself, so both panel pointers are
// set and the other methods use them unchecked. The callback keeps a bare owner pointer, which
// holds because the window owns the panel.
std::unique_ptr<UpgradePanle> MakePanel(gf::GameObject& window, const char* path, GearUpgradeWindow* owner) {
  gf::GameObject* root = FindObj(window, path);
  auto panel = std::make_unique<UpgradePanle>(root != nullptr ? *root : window);
  panel->OnUpgrade = [owner] { owner->AllRefresh(); };
  return panel;
}
}  // namespace

void GearUpgradeWindow::InitCtrl() {
  BtnClose = FindCtrl<gf::Button>(gameObject(), "Root/bg/btnClose");
  if (BtnClose != nullptr) BtnClose->onClick.AddListener([this] { CloseWindow(); });
  for (const char* path : {"Root/bg/title", "Root/bg/List/IncomeUpgrade/title", "Root/bg/List/BallUpgrade/title",
                           "Root/bg/List/IncomeUpgrade/btnAD/Text", "Root/bg/List/BallUpgrade/btnAD/Text"}) {
    labels.emplace_back(gameObject(), path);
  }
  IncomeUpgrade = MakePanel(gameObject(), "Root/bg/List/IncomeUpgrade", this);
  BallUpgrade = MakePanel(gameObject(), "Root/bg/List/BallUpgrade", this);
}

void GearUpgradeWindow::OnPreOpen() {
  for (KeyedLabel& label : labels) label.Refresh();
  RefreshBoth(true);
}

void GearUpgradeWindow::AllRefresh() { RefreshBoth(false); }

void GearUpgradeWindow::RefreshBoth(bool isFirstOpen) {
  // Asked for on each refresh instead of being kept, so the panels get pointers to the tracks that
  // are current now.
  UpgradeWorldInfo& tracks = UpgradeMgr::Instance().GetUpgradeInfo();
  IncomeUpgrade->Refresh(&tracks.IncomeGear, isFirstOpen);
  BallUpgrade->Refresh(&tracks.BallGear, isFirstOpen);
}

void GearUpgradeWindow::InitMsg() {
  for (UpgradePanle* p : {IncomeUpgrade.get(), BallUpgrade.get()}) {
    SystemSend::RegisterMsg(SystemSendType::GoldChange, GoldListener(p));
  }
}

// Needs the same panel objects that InitMsg registered, so the panels must not be replaced in
// between.
void GearUpgradeWindow::ClearMsg() {
  for (UpgradePanle* p : {IncomeUpgrade.get(), BallUpgrade.get()}) {
    SystemSend::UnregisterMsg(SystemSendType::GoldChange, GoldListener(p));
  }
}
