/*
 * Connects the Yes and No buttons while messages are registered, keeping one token for each so
 * that ClearMsg removes just these listeners. Yes asks RateMgr for the rating, then closes the
 * window.
 */
#include "ui/RateWindow.h"

#include "frame/FindCtrl.h"
#include "monetization/RateMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void RateWindow::InitCtrl() {
  btnYes = FindCtrl<gf::Button>(gameObject(), "Root/BG/btnYes");
  btnNo = FindCtrl<gf::Button>(gameObject(), "Root/BG/btnNo");
}

void RateWindow::InitMsg() {
  if (btnYes != nullptr) yesToken = btnYes->onClick.AddListener([this] { OnYesClick(); });
  if (btnNo != nullptr) noToken = btnNo->onClick.AddListener([this] { OnNoClick(); });
}

void RateWindow::ClearMsg() {
  if (btnYes != nullptr && yesToken != 0) btnYes->onClick.RemoveListener(yesToken);
  if (btnNo != nullptr && noToken != 0) btnNo->onClick.RemoveListener(noToken);
  // With the tokens at 0, a repeated ClearMsg removes nothing.
  yesToken = noToken = 0;
}

void RateWindow::OnYesClick() {
  RateMgr::Instance().ShowRate();
  CloseWindow();
}
