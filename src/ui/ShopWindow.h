// The shop: time money, boost and the two ticket packages, with the player's ticket count.
// The board takes no input while it is open; closing it restores the input mode it found.
#pragma once

#include "frame/GameState.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ShopItemViews.h"

#include <memory>
#include <string_view>

namespace gf {
class Button;
}

class ShopWindow : public BaseWindowWrapper<ShopWindow> {
 public:
  static constexpr std::string_view WindowName = "ShopWindow";

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnCloseClick() { CloseWindow(); }

  gf::Button* btnClose = nullptr;
  std::unique_ptr<ShopMulPanel> timeWarp;
  std::unique_ptr<ShopMulPanel> boost;
  std::unique_ptr<ShopSinglePanel> package1;
  std::unique_ptr<ShopSinglePanel> package2;
  std::unique_ptr<ShopADCardTipPanel> ticketTip;
  PlayerInputEnum inputBefore = PlayerInputEnum::GameState;

 private:
  int clickToken = 0;
};
