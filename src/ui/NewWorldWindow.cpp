/*
 * Offers the next world for Constant::UnlockNextWorld and carries out the purchase. InitCtrl finds
 * the widgets, and OnPreOpen brings the labels, cash and picture up to date on each opening.
 * OnGoldChange serves both that opening and the GoldChange broadcast, so the button follows the
 * cash while the listener is registered. JustEffectOne links opening and buying: OnPreOpen arms it
 * and Buy spends it.
 */
#include "ui/NewWorldWindow.h"

#include "economy/CurrencyMgr.h"
#include "frame/BroadcastCallBack.h"
#include "frame/AffordLook.h"
#include "frame/FindCtrl.h"
#include "frame/SystemSend.h"
#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace {
// InitMsg and ClearMsg both build their callback here, so the one removed names the same method
// and window as the one added.
BroadcastCallBack GoldListener(NewWorldWindow* w) { return BroadcastCallBack::Of<&NewWorldWindow::OnGoldChange>(w); }
}  // namespace

std::string NewWorldWindow::WorldSprite(int32_t worldIndex) {
  // World types count from 0 and pictures from 1, padded to two digits: type 0 gives "ui/city_01".
  return fmt::format("ui/city_{0:02}", Constant::GetWorldType(worldIndex) + 1);
}

void NewWorldWindow::InitCtrl() {
  gf::GameObject& root = gameObject();
  btnClose = FindCtrl<gf::Button>(root, "Root/btnClose");
  CurrentTxt = FindCtrl<gf::Text>(root, "Root/bgCash/Text");
  btnGoNewWorld = FindCtrl<gf::Button>(root, "Root/btnunlock");
  txtGoNewWorld = FindCtrl<gf::Text>(root, "Root/btnunlock/txtmoney");
  ImgGoNewWorld = FindCtrl<gf::Image>(root, "Root/btnunlock");
  ButnBlock = FindObj(root, "Root/btnunlock/lock");
  ImgWorld = FindCtrl<gf::Image>(root, "Root/icon");
  for (const char* path : {"Root/title", "Root/btnunlock/label"}) labels.emplace_back(root, path);
  // The price is a constant, so it is written once here and not on each opening.
  if (txtGoNewWorld != nullptr) txtGoNewWorld->SetText(ToolMgr::Instance().ACNum(Constant::UnlockNextWorld, false, 3));
}

void NewWorldWindow::InitBtn() {
  if (btnClose != nullptr) btnClose->onClick.AddListener([] { WindowMgr::Instance().CloseWindow<NewWorldWindow>(); });
  if (btnGoNewWorld != nullptr) btnGoNewWorld->onClick.AddListener([this] { Buy(); });
}

void NewWorldWindow::OnPreOpen() {
  JustEffectOne = true;
  for (KeyedLabel& label : labels) label.Refresh();
  // Called directly because opening the window does not itself change the gold; the arguments go
  // unread, so empty ones will do.
  OnGoldChange(MsgArgs::Empty());
  if (ImgWorld != nullptr) ImgWorld->SetSprite(WorldSprite(GearWorldInfoMgr::Instance().CurWorldIndex()));
}

void NewWorldWindow::InitMsg() { SystemSend::RegisterMsg(SystemSendType::GoldChange, GoldListener(this)); }
void NewWorldWindow::ClearMsg() { SystemSend::UnregisterMsg(SystemSendType::GoldChange, GoldListener(this)); }

void NewWorldWindow::OnGoldChange(const MsgArgs&) {
  const double gold = CurrencyMgr::Instance().Gold();
  if (CurrentTxt != nullptr) CurrentTxt->SetText(ToolMgr::Instance().ACNum(gold, false, 3));
  // Cash equal to the price counts as enough, matching the test in Buy.
  ShowAffordable(gold >= Constant::UnlockNextWorld, ImgGoNewWorld, txtGoNewWorld, ButnBlock);
}

void NewWorldWindow::Buy() {
  CurrencyMgr& cash = CurrencyMgr::Instance();
  if (!JustEffectOne || cash.Gold() < Constant::UnlockNextWorld) return;
  // Cleared before paying and closing, so a further tap on this opening returns above and cannot
  // pay twice.
  JustEffectOne = false;
  cash.MinusCoin(Constant::UnlockNextWorld);
  GearWorldInfoMgr& worlds = GearWorldInfoMgr::Instance();
  worlds.UnlockNextWorld();
  worlds.TurnRightWorld();
  WindowMgr::Instance().CloseWindow<NewWorldWindow>();
}
