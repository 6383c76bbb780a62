/*
 * Connects the main screen's controls to the cash, upgrade, prop and advert managers and animates
 * the sell bin. InitCtrl finds the controls and builds the helper modules, so it must run before
 * OnPreOpen, which uses those modules without a null check. Prop and ticket messages refresh their
 * control at once, while cash sets goldChanged_ for Update to act on. The bin is driven from two
 * sides: DelectFocustCheck raises its opening and scale during a drag, and Update lowers both
 * again, so the bin closes by itself when the checks stop.
 */
#include "ui/MainWindow.h"

#include "economy/CurrencyMgr.h"
#include "frame/FindCtrl.h"
#include "frame/InterfaceScale.h"
#include "frame/Send.h"
#include "frame/SystemSend.h"
#include "frame/ToolMgr.h"
#include "gears/GearStoneMgr.h"
#include "gears/UpgradeMgr.h"
#include "monetization/ZorAdMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "props/PropViewMgr.h"
#include "ui/FlyRewardProxyWindow.h"
#include "ui/GearStoreWindow.h"
#include "ui/GearUpgradeWindow.h"
#include "ui/OpenLaterWindow.h"
#include "ui/WindowMgr.h"

#include <algorithm>
#include <string>

namespace {
constexpr float kWideMargin = 36.0f;  // reference units from the screen's edges

// InitMsg and ClearMsg both get their callbacks here, so registering and unregistering name the
// same method and object.
BroadcastCallBack GoldListener(MainWindow* w) { return BroadcastCallBack::Of<&MainWindow::OnGoldChange>(w); }
BroadcastCallBack PropListener(MainWindow* w) { return BroadcastCallBack::Of<&MainWindow::OnGetProp>(w); }
BroadcastCallBack TicketListener(MainWindow* w) { return BroadcastCallBack::Of<&MainWindow::RefreshADTicket>(w); }

void SetAlpha(gf::CanvasGroup* group, float alpha) {
  if (group != nullptr) group->SetAlpha(alpha);
}

void ClearClicks(gf::Button* button) {
  if (button != nullptr) button->onClick.RemoveAllListeners();
}
}  // namespace

void MainWindow::InitCtrl() {
  const gf::GameObject& root = gameObject();
  btnBuy = FindCtrl<gf::Button>(root, "Root/btnBuy");
  btnUpgrade = FindCtrl<gf::Button>(root, "Root/btnUpgrade");
  CurrentTxt = FindCtrl<gf::Text>(root, "Root/bgCash/Text");
  BGRoot = FindObj(root, "Root");
  TrashbinRoot = FindObj(root, "Root/Trashbin");
  // The closed bin picture serves twice: as an object it is the drop area and is scaled, and
  // through its CanvasGroup it fades out while imgBin_02 fades in.
  DelectIcon = FindObj(root, "Root/Trashbin/imgBin_01");
  DelectIcon1 = FindCtrl<gf::CanvasGroup>(root, "Root/Trashbin/imgBin_01");
  DelectIcon2 = FindCtrl<gf::CanvasGroup>(root, "Root/Trashbin/imgBin_02");
  SellIncome = FindCtrl<gf::Text>(root, "Root/Trashbin/imgBin_02/txtCash");
  if (TrashbinRoot != nullptr) {
    // The bin shows while a gear is dragged and never takes a tap, so at rest it hides nothing
    // (the buy-layer button slides under the bottom row as the tower grows).
    binGroup = TrashbinRoot->GetComponent<gf::CanvasGroup>();
    if (binGroup == nullptr) binGroup = TrashbinRoot->AddComponent<gf::CanvasGroup>();
    binGroup->SetBlocksRaycasts(false);
    binGroup->SetAlpha(0.0f);
  }
  CanUpgradeTip = FindObj(root, "Root/btnUpgrade/tip");
  CanBuyTip = FindObj(root, "Root/btnBuy/tip");
  btnPropMove = FindCtrl<gf::Button>(root, "Root/btnExchange");
  btnShop = FindCtrl<gf::Button>(root, "Root/btnShop");
  btnSetting = FindCtrl<gf::Button>(root, "Root/btnSetting");
  ADTicketNum = FindCtrl<gf::Text>(root, "Root/bgRemoveAD/Text");

  if (btnBuy != nullptr) btnBuy->onClick.AddListener([] { WindowMgr::Instance().OpenWindow<GearStoreWindow>(); });
  if (btnUpgrade != nullptr) {
    btnUpgrade->onClick.AddListener([] { WindowMgr::Instance().OpenWindow<GearUpgradeWindow>(); });
  }
  if (btnPropMove != nullptr) {
    // propMoveAction is read at the click, so it may be set or replaced after InitCtrl; while it
    // is empty the button does nothing.
    btnPropMove->onClick.AddListener([this] {
      if (propMoveAction) propMoveAction();
    });
  }
  turnWorldModule = std::make_unique<TurnWorldModule>(FindCtrl<gf::Button>(root, "Root/TunrLeft"),
                                                      FindCtrl<gf::Button>(root, "Root/TurnRight"));
  boostModuleUI = std::make_unique<BoostModuleUI>(FindObj(root, "Root/btnBoost"));
  for (const char* path : {"Root/btnBuy/label", "Root/btnUpgrade/label"}) labels.emplace_back(root, path);
  if (BGRoot != nullptr) {
    coinFlights.Build(&BGRoot->transform(), FindCtrl<gf::RectTransform>(root, "Root/bgCash"),
                      FindCtrl<gf::RectTransform>(root, "Root/bgCash/icon"));
  }
}

void MainWindow::OnPreOpen() {
  for (KeyedLabel& label : labels) label.Refresh();
  RefreshADTicket(MsgArgs::Empty());
  OnGetProp(MsgArgs::Empty());
  DelectFocustime = 0.0f;
  // Forgets the price last written, so the first drag over the bin after opening writes the label
  // again.
  logSellPrice = -1.0;
  RefreshGold();
  turnWorldModule->SetUp();
  boostModuleUI->SetUp();
  GearInputLinks::Instance().sellWindow = this;
  LayOutBottomRow();
  // The crate flies in over this screen by itself, mid-play: its window is made with the screen,
  // so that the first crate loads and builds nothing in the middle of a frame.
  WindowMgr::Instance().GetWindow<FlyRewardProxyWindow>();
}

void MainWindow::OnClose() {
  coinFlights.Reset();
  turnWorldModule->ClearMsg();
  boostModuleUI->ClearMsg();
  // Another window may have registered itself since, and its link must stay.
  if (GearInputLinks::Instance().sellWindow == this) GearInputLinks::Instance().sellWindow = nullptr;
}

void MainWindow::InitMsg() {
  SystemSend::RegisterMsg(SystemSendType::GoldChange, GoldListener(this));
  Send::RegisterMsg(SendType::GetProp, PropListener(this));
  Send::RegisterMsg(SendType::ADTicketChange, TicketListener(this));
  if (btnShop != nullptr) btnShop->onClick.AddListener([this] { OpenShop(); });
  if (btnSetting != nullptr) btnSetting->onClick.AddListener([this] { OpenSetting(); });
}

void MainWindow::ClearMsg() {
  SystemSend::UnregisterMsg(SystemSendType::GoldChange, GoldListener(this));
  Send::UnregisterMsg(SendType::GetProp, PropListener(this));
  Send::UnregisterMsg(SendType::ADTicketChange, TicketListener(this));
  ClearClicks(btnShop);
  ClearClicks(btnSetting);
}

// Cash changes on every paying contact, many times a frame: the coins gather each change, the
// labels follow once a frame.
void MainWindow::OnGoldChange(const MsgArgs& obj) {
  // A message with fewer than two values starts no coins but still marks the labels stale.
  if (obj.Length() >= 2) coinFlights.OnGoldChange(obj[0].As<double>(), obj[1].As<double>());
  goldChanged_ = true;
}

void MainWindow::RefreshGold() {
  goldChanged_ = false;
  if (CurrentTxt != nullptr) CurrentTxt->SetText(ToolMgr::Instance().ACNum(CurrencyMgr::Instance().Gold(), false, 3));
  // One affordable line is enough for the upgrade marker. Both markers are worked out here, so
  // they change with a cash message or at opening, not when an offer alone changes.
  UpgradeWorldInfo& tracks = UpgradeMgr::Instance().GetUpgradeInfo();
  SetShown(CanUpgradeTip, tracks.BallGear.CanUpgarade() || tracks.IncomeGear.CanUpgarade());
  SetShown(CanBuyTip, GearStoneMgr::Instance().HasAnyCanBuy());
}

void MainWindow::OnGetProp(const MsgArgs&) {
  if (btnPropMove != nullptr) btnPropMove->gameObject().SetActive(PropViewMgr::Instance().HasAnyPropView());
}

void MainWindow::RefreshADTicket(const MsgArgs&) {
  if (ADTicketNum != nullptr) ADTicketNum->SetText(std::to_string(ZorAdMgr::Instance().ZorSkinADTicket.SkinADTime()));
}

void MainWindow::OpenShop() { OpenWindowIfBuilt("ShopWindow"); }

void MainWindow::OpenSetting() { OpenWindowIfBuilt("SettingWindow"); }

void MainWindow::Update(float dt) {
  if (goldChanged_) RefreshGold();
  StepBin(dt);
  coinFlights.Update(dt);
  LayOutBottomRow();
  boostModuleUI->Update(dt);
}

// Works against DelectFocustCheck. This takes 5 * dt off the opening and a check over the bin adds
// 10 * dt, so with one check per frame the net is +5 * dt: 0.2 s to open, 0.2 s to close. The
// scale gains 2 * dt and loses dt, reaching 1.2 after 0.2 s. The clamps also trim what the check
// added, as it has none of its own.
void MainWindow::StepBin(float dt) {
  DelectFocustime = std::clamp(DelectFocustime - dt * DelectIcomSpeed, 0.0f, 1.0f);
  SetAlpha(DelectIcon1, 1.0f - DelectFocustime);
  SetAlpha(DelectIcon2, DelectFocustime);
  IconScale = std::clamp(IconScale - dt, 1.0f, MaxIconScale);
  if (binGroup != nullptr) {
    // No call tells this window that a drag ended: it counts as over once 0.15 s pass without a
    // check. At speed 8 a full fade takes 0.125 s.
    const bool dragging = gf::time::Now() - lastDragCheck_ <= BinDragGap;
    binGroup->SetAlpha(binGroup->alpha() + (dragging ? dt : -dt) * BinFadeSpeed);
  }
  if (DelectIcon != nullptr) DelectIcon->transform().SetLocalScale(glm::vec3(IconScale, IconScale, 1.0f));
}

void MainWindow::LayOutBottomRow() {
  const glm::ivec2 screen = gf::app::ScreenSize();
  // No usable size yet: leaving wideRow_ untouched lets a later frame try again.
  if (screen.x <= 0 || screen.y <= 0) return;
  const int wide = IsWideScreen(static_cast<float>(screen.x) / static_cast<float>(screen.y)) ? 1 : 0;
  if (wide == wideRow_) return;
  wideRow_ = wide;
  // Captured once, before the first SetLayout, so both arrangements derive from the template's
  // placement and not from an already moved one.
  if (authoredRow_.empty()) {
    for (gf::GameObject* o : {btnBuy ? &btnBuy->gameObject() : nullptr,
                              btnUpgrade ? &btnUpgrade->gameObject() : nullptr, TrashbinRoot}) {
      auto* rect = o != nullptr ? o->GetComponent<gf::RectTransform>() : nullptr;
      if (rect != nullptr) authoredRow_.emplace_back(rect, rect->layout());
    }
  }
  for (auto& [rect, layout] : authoredRow_) {
    gf::RectLayout shown = layout;
    if (wide == 1) {
      // Into the corner on the side the button stands, the bin beside Upgrade.
      const bool left = layout.anchoredPosition.x < 0.0f;
      const float side = left ? 0.0f : 1.0f;
      const float inward = left ? 1.0f : -1.0f;
      shown.anchorMin = shown.anchorMax = shown.pivot = glm::vec2(side, 0.0f);
      shown.anchoredPosition.x = inward * kWideMargin;
      // An authored x of exactly 0 marks the bin. It is anchored to the right corner like Upgrade,
      // then moved in past a button's width: with a first entry 200 wide, x = -(36 + 200 + 36) =
      // -272. That entry is Buy when Buy was found, so the gap fits if Upgrade is as wide.
      if (layout.anchoredPosition.x == 0.0f) {
        shown.anchoredPosition.x = -(kWideMargin + authoredRow_.front().second.sizeDelta.x + kWideMargin);
      }
    }
    rect->SetLayout(shown);
  }
}

bool MainWindow::DelectFocustCheck(glm::vec2 Scenepos, double SellPrice) {
  // Grows on any check, before the hit test, so the bin swells during the whole drag but opens
  // only with the point over it.
  IconScale += 2.0f * gf::time::DeltaTime();
  lastDragCheck_ = gf::time::Now();
  if (DelectIcon == nullptr || !gf::RectangleContainsScreenPoint(*DelectIcon, Scenepos)) return false;
  DelectFocustime += gf::time::DeltaTime() * DelectIcomSpeed * 2.0f;
  if (SellPrice != logSellPrice) {
    if (SellIncome != nullptr) SellIncome->SetText("+" + ToolMgr::Instance().ACNum(SellPrice, false, 3));
    logSellPrice = SellPrice;
  }
  return true;
}
