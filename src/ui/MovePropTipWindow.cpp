/*
 * Ties the close button to closeAction while messages are registered; clickToken is 0 when no
 * listener is held.
 */
#include "ui/MovePropTipWindow.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "frame/FindCtrl.h"

void MovePropTipWindow::InitCtrl() { btnClose = FindCtrl<gf::Button>(gameObject(), "Root/btnClose"); }

void MovePropTipWindow::InitMsg() {
  if (btnClose == nullptr) return;
  clickToken = btnClose->onClick.AddListener([this] {
    // Looked up at the click, so closeAction may be set after InitMsg.
    if (closeAction) closeAction();
  });
}

void MovePropTipWindow::ClearMsg() {
  if (btnClose != nullptr && clickToken != 0) btnClose->onClick.RemoveListener(clickToken);
  clickToken = 0;
}
