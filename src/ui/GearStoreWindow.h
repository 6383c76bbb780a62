// The gear store: three panels, one per offer of the current world. The player buys by dragging
// a panel's gear model onto the board; the board input asks this window where a drag starts and
// moves the model in the panel's space.
#pragma once

#include "frame/MsgArgs.h"
#include "gears/GearInputLinks.h"
#include "gears/GearStoneMgr.h"
#include "ui/BaseWindow.h"
#include "ui/BuyPanle.h"
#include "ui/PanelText.h"

#include <array>
#include <memory>
#include <string_view>

namespace gf {
class Button;
}

class GearStoreWindow : public BaseWindow, public GearStoreDragWindow {
 public:
  static constexpr std::string_view WindowName = "GearStoreWindow";

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;

  // [0] the bought slot.
  void OnRefreshShop(const MsgArgs& obj);
  int32_t isStartDrag(glm::vec2 ScenePos, gf::GameObject*& gearModle) override;
  void PriceAnim(int32_t index) override;
  glm::vec2 ScreenToSlotLocal(int32_t index, glm::vec2 screen) override;
  glm::vec2 SlotLocalToScreen(int32_t index, glm::vec2 local) override;
  // The panel at index, clamped into 0 … 2.
  BuyPanle& operator[](int32_t index);

  gf::Button* BtnClose = nullptr;
  std::array<std::unique_ptr<BuyPanle>, GearStoneMgr::MaxShopNum> buyPanels;

 private:
  std::unique_ptr<KeyedLabel> title;
};
