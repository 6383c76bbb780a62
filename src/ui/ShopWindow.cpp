/*
 * Assembles the shop from product panels and runs them with the window's life. InitCtrl must come
 * first, since OnPreOpen and OnClose use the panels without a null check. Opening sets up every
 * panel and then blocks board input; closing detaches the panels and puts the earlier input mode
 * back. The close button's listener is handled apart, by InitMsg and ClearMsg.
 */
#include "ui/ShopWindow.h"

#include "frame/FindCtrl.h"
#include "frame/PlayerInputMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void ShopWindow::InitCtrl() {
  const gf::GameObject& root = gameObject();
  btnClose = FindCtrl<gf::Button>(root, "Root/btnClose");
  // The final flag picks the view type: true gives views that show cash amounts, false the plain
  // ones.
  timeWarp = std::make_unique<ShopMulPanel>(FindObj(root, "Root/Scroll/groups/TimeWarp/plane"),
                                            std::vector<int>{2001, 2002, 2003}, true);
  boost = std::make_unique<ShopMulPanel>(FindObj(root, "Root/Scroll/groups/Boost/plane"),
                                         std::vector<int>{3001, 3002, 3003}, false);
  package1 = std::make_unique<ShopSinglePanel>(FindObj(root, "Root/Scroll/groups/NoGB/plane/package1"), 1001);
  package2 = std::make_unique<ShopSinglePanel>(FindObj(root, "Root/Scroll/groups/NoGB/plane/package2"), 1002);
  ticketTip = std::make_unique<ShopADCardTipPanel>(FindObj(root, "Root/Scroll/groups/Ticket/RemoveADS"));
}

void ShopWindow::OnPreOpen() {
  package1->SetUp();
  package2->SetUp();
  timeWarp->SetUp();
  boost->SetUp();
  ticketTip->SetUp();
  PlayerInputMgr& input = PlayerInputMgr::Instance();
  // The mode must be saved before the change; afterwards it would read BlockInput, and closing
  // would leave the board blocked.
  inputBefore = input.CurState();
  input.ChangeState(PlayerInputEnum::BlockInput);
}

void ShopWindow::OnClose() {
  package1->SetOff();
  package2->SetOff();
  timeWarp->SetOff();
  boost->SetOff();
  ticketTip->SetOff();
  // Back to the mode the shop interrupted: moving props goes on after a visit to the shop.
  PlayerInputMgr::Instance().ChangeState(inputBefore);
}

void ShopWindow::InitMsg() {
  if (btnClose != nullptr) clickToken = btnClose->onClick.AddListener([this] { OnCloseClick(); });
}

void ShopWindow::ClearMsg() {
  // Token 0 stands for no listener held, so a second ClearMsg removes nothing.
  if (btnClose != nullptr && clickToken != 0) btnClose->onClick.RemoveListener(clickToken);
  clickToken = 0;
}
