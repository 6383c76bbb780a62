// One upgrade line of the upgrade window (income gears or ball gears): the gear of the current
// grade, the price on the pay button with an arrow while it can be paid and a cover while it
// cannot, and a free-upgrade advert button that pops up one second after the player falls short
// of a price within one flying reward.
#pragma once

#include "frame/MsgArgs.h"
#include "platform/Routine.h"
#include "ui/PanelGearModel.h"

#include <functional>
#include <optional>

class UpgradeInfo;

namespace gf {
class Button;
class GameObject;
class Text;
}  // namespace gf

class UpgradePanle {
 public:
  static constexpr float ADBtnDelay = 1.0f;     // seconds short of cash before the offer shows
  static constexpr float ADBtnScaleTime = 0.5f;  // seconds of its pop in or out

  explicit UpgradePanle(gf::GameObject& root);

  void Refresh(UpgradeInfo* info, bool isFirstOpen);
  void RefreshBtn();
  void RefreshADBtn(bool isFirstOpen);
  void WhenGoldChange(const MsgArgs& obj);
  void ClickUpdade();
  void ADClick();
  void SurccesAD();
  bool AdShowPending() const { return ShowAdBtn.has_value(); }

  gf::GameObject* Root = nullptr;
  gf::GameObject* GearBlueMap = nullptr;
  gf::Text* text = nullptr;
  gf::GameObject* BtnBlock = nullptr;
  gf::Button* btnUpgrade = nullptr;
  gf::Text* txtPrice = nullptr;
  gf::GameObject* UpgaradeTip = nullptr;
  gf::Button* btnAD = nullptr;
  UpgradeInfo* upgradeInfo = nullptr;
  std::optional<gf::RoutineHandle> ShowAdBtn;
  std::function<void()> OnUpgrade;

 private:
  bool ADBtnShown() const;
  void CancelShowAdBtn();
  void ShowADBtnNow();
  PanelGearModel gearModel;
};
