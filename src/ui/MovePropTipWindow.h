// The hint shown while props are being rearranged, with the button that ends it. The board
// state hands in what the button does when it opens the window.
#pragma once

#include "ui/BaseWindowWrapper.h"

#include <functional>
#include <string_view>

namespace gf {
class Button;
}

class MovePropTipWindow : public BaseWindowWrapper<MovePropTipWindow> {
 public:
  static constexpr std::string_view WindowName = "MovePropTipWindow";

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

  gf::Button* btnClose = nullptr;
  std::function<void()> closeAction;

 private:
  int clickToken = 0;
};
