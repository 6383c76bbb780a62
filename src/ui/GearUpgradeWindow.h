// The upgrade window: the current world's two upgrade lines, income gears and ball gears. A
// line's grade is the level at which the store offers new gears of that type.
#pragma once

#include "frame/MsgArgs.h"
#include "ui/BaseWindow.h"
#include "ui/PanelText.h"
#include "ui/UpgradePanle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace gf {
class Button;
}

class GearUpgradeWindow : public BaseWindow {
 public:
  static constexpr std::string_view WindowName = "GearUpgradeWindow";

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  // Both lines again, after an upgrade.
  void AllRefresh();

  gf::Button* BtnClose = nullptr;
  std::unique_ptr<UpgradePanle> IncomeUpgrade;
  std::unique_ptr<UpgradePanle> BallUpgrade;

 private:
  std::vector<KeyedLabel> labels;
  void RefreshBoth(bool isFirstOpen);
};
