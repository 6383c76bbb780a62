/*
 * Offers the crate's reward for a price or an advert and pays it out. OpenWindow is the way in: it
 * copies the reward type from FlyRewardMgr, fills the texts, lets RefrshBtn choose buttons and
 * layout, and only then asks the manager to open the window. Cash is offered for an advert alone;
 * a prop is sold for cash, with the advert as a late second choice for a player who is short. Both
 * payouts end in closing, and OnClose starts the wait for the next crate.
 */
#include "ui/FlyRewardWindow.h"

#include "economy/CurrencyMgr.h"
#include "economy/FlyRewardMgr.h"
#include "frame/AffordLook.h"
#include "frame/ToolMgr.h"
#include "monetization/ZorAdMgr.h"
#include "persistence/RefLanguage.h"
#include "platform/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "props/PropMgr.h"
#include "frame/FindCtrl.h"
#include "ui/FlyObjMes.h"

#include <optional>

void FlyRewardWindow::InitCtrl() {
  const gf::GameObject& root = gameObject();
  bg = FindObj(root, "Root/bg");
  btnClose = FindCtrl<gf::Button>(root, "Root/bg/btnClose");
  txtTitle = FindCtrl<gf::Text>(root, "Root/bg/Title");
  txtDesc = FindCtrl<gf::Text>(root, "Root/bg/Desc");
  txtReward = FindCtrl<gf::Text>(root, "Root/bg/imgCash/TxtReward");
  btnCollect = FindCtrl<gf::Button>(root, "Root/bg/btnCollect");
  btnAD = FindCtrl<gf::Button>(root, "Root/bg/btnAD");
  Cach = FindObj(root, "Root/bg/imgCash");
  ItemRoot = FindObj(root, "Root/bg/Item");
  Block = FindObj(root, "Root/bg/btnCollect/Block");
  Price = FindCtrl<gf::Text>(root, "Root/bg/btnCollect/Text");
  // These are read before PlaceFor first moves anything, so they hold the template's own
  // positions.
  adButton = PlacedAt(root, "Root/bg/btnAD");
  collectButton = PlacedAt(root, "Root/bg/btnCollect");
  description = PlacedAt(root, "Root/bg/Desc");
  art = {PlacedAt(root, "Root/bg/shine"), PlacedAt(root, "Root/bg/Item"), PlacedAt(root, "Root/bg/imgCash")};
  if (ItemRoot != nullptr) {
    for (gf::Transform* child : ItemRoot->transform().children()) {
      if (auto* mes = child->gameObject().GetComponent<FlyObjMes>()) ItemObjects.push_back(mes);
    }
  }
}

double FlyRewardWindow::reward() const { return FlyRewardMgr::Instance().GetFlyRewardValue(); }

void FlyRewardWindow::OpenWindow() {
  FlyRewardMgr& mgr = FlyRewardMgr::Instance();
  curRewardType = mgr.flyRewardType;
  const bool prop = curRewardType == FlyRewardType::CylinderProp;
  SetShown(txtReward != nullptr ? &txtReward->gameObject() : nullptr, !prop);
  SetShown(txtDesc != nullptr ? &txtDesc->gameObject() : nullptr, prop);
  // Called for props too, though the amount is shown only for cash.
  const double coin = mgr.CalAndLogFlyRewardValue();
  if (txtReward != nullptr) txtReward->SetText(ToolMgr::Instance().ACNum(coin, false, 3));
  SetShown(ItemRoot, prop);
  SetShown(Cach, !prop);
  if (prop) {
    for (FlyObjMes* mes : ItemObjects) mes->gameObject().SetActive(mes->propType == mgr.curRewardProptype);
    adType = ADType::Prop;
    // Without prop data the title falls back to the enum name of the reward and the description
    // stays empty.
    const PropInfo* info = PropMgr::Instance().GetPropInfo(mgr.curRewardProptype);
    const std::string_view name = info != nullptr ? gf::EnumName(info->propType()) : gf::EnumName(mgr.curRewardProptype);
    if (txtTitle != nullptr) txtTitle->SetText(RefLanguage::GetValue(name));
    if (txtDesc != nullptr) txtDesc->SetText(info != nullptr ? RefLanguage::GetValue(info->RefPropRow().UsedTip) : std::string());
  } else {
    adType = ADType::Cach;
    if (txtTitle != nullptr) txtTitle->SetText(RefLanguage::GetValue("Free Cash"));
  }
  SetShown(btnCollect != nullptr ? &btnCollect->gameObject() : nullptr, true);
  RefrshBtn();
  WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

// The panel stays at zero size through the window's open animation; OnOpen, which runs when that
// ends, makes it pop out.
void FlyRewardWindow::OnPreOpen() {
  if (bg != nullptr) bg->transform().SetLocalScale(glm::vec3(0.0f));
}

void FlyRewardWindow::OnOpen() {
  if (bg != nullptr) gf::tween::Scale(bg->transform(), 1.0f, 0.3f).SetEase(gf::Ease::OutBack);
}

// Runs after the close button, a purchase and an advert alike, so the next crate's countdown
// starts in one place. The delay is stopped so that the advert button does not pop up after
// closing.
void FlyRewardWindow::OnClose() {
  StopAdDelay();
  FlyRewardMgr::Instance().StartReTimeDown();
}

void FlyRewardWindow::InitMsg() {
  tokens.clear();
  if (btnClose != nullptr) tokens.push_back(btnClose->onClick.AddListener([this] { OnCloseClick(); }));
  if (btnCollect != nullptr) tokens.push_back(btnCollect->onClick.AddListener([this] { SpendMoney(); }));
  if (btnAD != nullptr) tokens.push_back(btnAD->onClick.AddListener([this] { OnAdClick(); }));
}

// tokens holds no entry for a missing button, so the index moves on only for present ones, in the
// order InitMsg added them: without btnCollect, tokens[1] belongs to btnAD.
void FlyRewardWindow::ClearMsg() {
  size_t i = 0;
  for (gf::Button* button : {btnClose, btnCollect, btnAD}) {
    if (button == nullptr) continue;
    if (i < tokens.size()) button->onClick.RemoveListener(tokens[i]);
    ++i;
  }
  tokens.clear();
}

// Ends any earlier delay first, or its advert button could appear in a layout meant for one
// button.
void FlyRewardWindow::RefrshBtn() {
  StopAdDelay();
  gf::GameObject* ad = btnAD != nullptr ? &btnAD->gameObject() : nullptr;
  gf::GameObject* collect = btnCollect != nullptr ? &btnCollect->gameObject() : nullptr;
  if (curRewardType == FlyRewardType::Coin) {
    PlaceFor(CrateLayout::Cash);
    SetShown(collect, false);
    SetShown(ad, true);
    // An earlier prop offer may have left the button below full size in ShowAdLater.
    if (ad != nullptr) ad->transform().SetLocalScale(glm::vec3(1.0f));
    return;
  }
  FlyRewardMgr& mgr = FlyRewardMgr::Instance();
  SetShown(ad, false);
  SetShown(collect, true);
  if (Price != nullptr) Price->SetText(ToolMgr::Instance().ACNum(mgr.Price(), false, 3));
  // Judged once for the look of the offer; SpendMoney checks again at the tap.
  const bool poor = !mgr.HasEnoughMoney();
  PlaceFor(poor ? CrateLayout::PropAndAdvert : CrateLayout::Prop);
  ShowAffordable(!poor, btnCollect != nullptr ? btnCollect->gameObject().GetComponent<gf::Image>() : nullptr, Price,
                 Block);
  if (poor) adDelay = routines_.Start(ShowAdLater());
}

gf::Routine FlyRewardWindow::ShowAdLater() {
  co_await gf::WaitSeconds{AdButtonDelay};
  // The wait is over, so StopAdDelay has nothing left to stop.
  adDelay = 0;
  if (btnAD == nullptr) co_return;
  btnAD->gameObject().SetActive(true);
  btnAD->transform().SetLocalScale(glm::vec3(0.0f));
  gf::tween::Scale(btnAD->transform(), 1.0f, 0.5f).SetEase(gf::Ease::OutBack);
}

FlyRewardWindow::Placed FlyRewardWindow::PlacedAt(const gf::GameObject& root, const char* path) {
  Placed placed;
  if (gf::GameObject* o = FindObj(root, path)) placed.rect = o->GetComponent<gf::RectTransform>();
  if (placed.rect != nullptr) placed.authored = placed.rect->layout().anchoredPosition;
  return placed;
}

// Each call places all the elements, and targets come from the authored positions rather than the
// current ones, so layouts can follow each other without drift: a picture authored at y 100 goes
// to 60 for Prop however often that is applied. An empty target puts an element back where the
// template had it, which is the whole of PropAndAdvert.
void FlyRewardWindow::PlaceFor(CrateLayout layout) {
  // In panel units: the 820-unit panel's picture, amount or description and one button spread
  // with even room under the header and above the panel's foot.
  constexpr float kCashArtY = 59.0f;      // the cash picture's centre, from the panel's middle
  constexpr float kPropLower = 40.0f;     // how far a one-button prop crate's content moves down
  constexpr float kOneButtonY = 80.0f;    // a lone button's foot, from the panel's foot
  const auto place = [](const Placed& p, std::optional<glm::vec2> at) {
    if (p.rect != nullptr) p.rect->SetAnchoredPosition(at.value_or(p.authored));
  };
  for (const Placed& p : art) {
    std::optional<glm::vec2> at;
    if (layout == CrateLayout::Cash) at = glm::vec2(p.authored.x, kCashArtY);
    if (layout == CrateLayout::Prop) at = p.authored - glm::vec2(0.0f, kPropLower);
    place(p, at);
  }
  place(description, layout == CrateLayout::Prop ? std::optional(description.authored - glm::vec2(0.0f, kPropLower))
                                                 : std::nullopt);
  place(adButton, layout == CrateLayout::Cash ? std::optional(glm::vec2(adButton.authored.x, kOneButtonY)) : std::nullopt);
  place(collectButton,
        layout == CrateLayout::Prop ? std::optional(glm::vec2(collectButton.authored.x, kOneButtonY)) : std::nullopt);
}

void FlyRewardWindow::StopAdDelay() {
  if (adDelay != 0) routines_.Stop(adDelay);
  adDelay = 0;
}

// Leaves without a payout; the countdown still starts through OnClose.
void FlyRewardWindow::OnCloseClick() { WindowMgr::Instance().CloseWindow<FlyRewardWindow>(); }

// Grants nothing itself: the reward waits for the callback, and adType tells which kind of offer
// asked.
void FlyRewardWindow::OnAdClick() {
  ZorAdMgr::Instance().ShowRewardAD(adType, [this] { SuccessAD(); });
}

void FlyRewardWindow::SuccessAD() {
  FlyRewardMgr::Instance().GetFlyReward(true);
  WindowMgr::Instance().CloseWindow<FlyRewardWindow>();
}

void FlyRewardWindow::SpendMoney() {
  FlyRewardMgr& mgr = FlyRewardMgr::Instance();
  // The balance may have changed since the button was drawn; when it is short, the window stays
  // open and nothing is taken.
  if (CurrencyMgr::Instance().Gold() < mgr.Price()) return;
  CurrencyMgr::Instance().MinusCoin(mgr.Price());
  mgr.GetFlyReward(false);
  WindowMgr::Instance().CloseWindow<FlyRewardWindow>();
}
