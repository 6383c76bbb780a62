/*
 * Presents one upgrade line and handles both ways to buy it, with coins or by watching an advert.
 * Refresh binds the line to an UpgradeInfo and draws everything; WhenGoldChange redraws only the
 * buttons. Both purchases end in SurccesAD, which raises the grade and calls OnUpgrade. ShowAdBtn
 * holds the delayed advert offer: a value in it means the timer is still running.
 */
#include "ui/UpgradePanle.h"

#include "animation/UtilScaleAnim.h"
#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "frame/AffordLook.h"
#include "frame/CoDelegator.h"
#include "frame/FindCtrl.h"
#include "frame/ToolMgr.h"
#include "gears/UpgradeInfo.h"
#include "monetization/ZorAdMgr.h"
#include "persistence/RefLanguage.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PanelText.h"

// The click listeners capture this panel, so it must stay alive and in place while its buttons can
// be clicked.
UpgradePanle::UpgradePanle(gf::GameObject& root) : Root(&root) {
  GearBlueMap = FindObj(root, "Gear/Gear_01");
  SetShown(GearBlueMap, false);
  text = FindCtrl<gf::Text>(root, "bgLv/txtLv");
  BtnBlock = FindObj(root, "btnBuy/unable");
  btnUpgrade = FindCtrl<gf::Button>(root, "btnBuy");
  txtPrice = FindCtrl<gf::Text>(root, "btnBuy/Text");
  UpgaradeTip = FindObj(root, "btnBuy/Arrow");
  btnAD = FindCtrl<gf::Button>(root, "btnAD");
  if (btnUpgrade != nullptr) btnUpgrade->onClick.AddListener([this] { ClickUpdade(); });
  if (btnAD != nullptr) btnAD->onClick.AddListener([this] { ADClick(); });
}

// A null info leaves the old picture on screen, but the refresh and pay methods then do nothing.
void UpgradePanle::Refresh(UpgradeInfo* info, bool isFirstOpen) {
  upgradeInfo = info;
  if (upgradeInfo == nullptr) return;
  if (GearBlueMap != nullptr) gearModel.Take(upgradeInfo->UpgradeType, upgradeInfo->Grade(), *GearBlueMap);
  SetLevelCaption(text, upgradeInfo->Grade());
  RefreshBtn();
  RefreshADBtn(isFirstOpen);
}

void UpgradePanle::RefreshBtn() {
  if (upgradeInfo == nullptr) return;
  if (txtPrice != nullptr) {
    txtPrice->SetText(upgradeInfo->IsReachMax() ? RefLanguage::GetValue("Max")
                                                : ToolMgr::Instance().ACNum(upgradeInfo->UpgradePrice(), false, 3));
  }
  const bool canPay = upgradeInfo->CanUpgarade();
  ShowAffordable(canPay, btnUpgrade != nullptr ? btnUpgrade->gameObject().GetComponent<gf::Image>() : nullptr,
                 txtPrice, BtnBlock);
  SetShown(UpgaradeTip, canPay);
}

bool UpgradePanle::ADBtnShown() const { return btnAD != nullptr && btnAD->gameObject().activeSelf(); }

// A hidden button may get a delayed offer; a shown one may only be withdrawn, once the price can
// be paid.
void UpgradePanle::RefreshADBtn(bool isFirstOpen) {
  if (upgradeInfo == nullptr || btnAD == nullptr) return;
  gf::GameObject& button = btnAD->gameObject();
  // Hiding the button on first opening sends it through the delay again, even if an earlier visit
  // left it visible.
  if (isFirstOpen) button.SetActive(false);
  const bool canPay = upgradeInfo->CanUpgarade();
  if (!ADBtnShown()) {
    // A running timer is left alone, otherwise each coin change would restart the one-second wait.
    // A first opening passes this test and replaces the timer below.
    if ((!isFirstOpen && AdShowPending()) || canPay || upgradeInfo->IsReachMax()) return;
    // With a flying reward of 300, a price of 300 gets the offer and 301 does not.
    if (upgradeInfo->UpgradePrice() > FlyRewardMgr::Instance().GetFlyRewardValue()) return;
    CancelShowAdBtn();
    ShowAdBtn = ToolMgr::Instance().DelayCallBack([this] { ShowADBtnNow(); }, ADBtnDelay);
    return;
  }
  if (canPay) Util::DoScaleToAnim(&button, 0.0f, ADBtnScaleTime, [&button] { button.SetActive(false); }, EaseType::OutBack);
}

void UpgradePanle::ShowADBtnNow() {
  // The timer has fired, so the handle is dropped first; AdShowPending must not keep reporting it.
  ShowAdBtn.reset();
  if (btnAD == nullptr) return;
  gf::GameObject& button = btnAD->gameObject();
  button.SetActive(true);
  // The pop needs a start at zero, as the button may have been hidden at full size.
  button.transform().SetLocalScale(glm::vec3(0.0f));
  Util::DoScaleToAnim(&button, 1.0f, ADBtnScaleTime, {}, EaseType::OutBack);
}

void UpgradePanle::CancelShowAdBtn() {
  // Stopping alone would leave the handle set, and RefreshADBtn would then hold back later offers
  // as still pending.
  if (ShowAdBtn) CoDelegator::StopRoutine(*ShowAdBtn);
  ShowAdBtn.reset();
}

void UpgradePanle::WhenGoldChange(const MsgArgs&) {
  RefreshBtn();
  RefreshADBtn(false);
}

void UpgradePanle::ClickUpdade() {
  if (upgradeInfo == nullptr || !upgradeInfo->CanUpgarade()) return;
  // The price is read before SurccesAD raises the grade, so the player pays for the step shown.
  CurrencyMgr::Instance().MinusCoin(upgradeInfo->UpgradePrice());
  CancelShowAdBtn();
  SurccesAD();
}

void UpgradePanle::ADClick() { ZorAdMgr::Instance().ShowRewardAD(ADType::FreeUpgrade, [this] { SurccesAD(); }); }

// The advert route arrives here without spending coins. OnUpgrade comes last, so its handler sees
// the new grade; this method does not redraw the line itself.
void UpgradePanle::SurccesAD() {
  SetShown(btnAD != nullptr ? &btnAD->gameObject() : nullptr, false);
  if (upgradeInfo != nullptr) upgradeInfo->Upgrade();
  if (OnUpgrade) OnUpgrade();
}
