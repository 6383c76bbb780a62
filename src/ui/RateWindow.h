// Asks whether the player enjoys the game; yes opens the store's rating prompt.
#pragma once

#include "ui/BaseWindowWrapper.h"

#include <string_view>

namespace gf {
class Button;
}

class RateWindow : public BaseWindowWrapper<RateWindow> {
 public:
  static constexpr std::string_view WindowName = "RateWindow";

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnYesClick();
  void OnNoClick() { CloseWindow(); }

  gf::Button* btnYes = nullptr;
  gf::Button* btnNo = nullptr;

 private:
  int yesToken = 0;
  int noToken = 0;
};
