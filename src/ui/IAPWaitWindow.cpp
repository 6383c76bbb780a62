/*
 * Shows a waiting text until a purchase message or the timer allows the player to close the
 * window. ShowWindow stores the callback and opens; OnPreOpen resets the text, the result and the
 * timer. Each answer goes through Answer to ShowClose, and a timeout goes there directly. The
 * callback runs in OnCloseClick, not when the answer arrives.
 */
#include "ui/IAPWaitWindow.h"

#include "frame/FindCtrl.h"
#include "frame/Send.h"
#include "localization/UtilText.h"
#include "platform/GameObject.h"
#include "platform/publisher/Publisher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/WindowMgr.h"

namespace {
// Does both directions, so ListenAll holds the one list of messages and what is registered is also
// what gets unregistered.
template <auto Method>
void Listen(SendType type, IAPWaitWindow* w, bool on) {
  if (on) {
    Send::RegisterMsg(type, BroadcastCallBack::Of<Method>(w));
  } else {
    Send::UnregisterMsg(type, BroadcastCallBack::Of<Method>(w));
  }
}

void ListenAll(IAPWaitWindow* w, bool on) {
  Listen<&IAPWaitWindow::OnSuccess>(SendType::PurchaseSuccess, w, on);
  Listen<&IAPWaitWindow::OnFail>(SendType::PurchaseFail, w, on);
  Listen<&IAPWaitWindow::OnPending>(SendType::PurchasePending, w, on);
  Listen<&IAPWaitWindow::OnRestore>(SendType::PurchaseRestoreResult, w, on);
}
}  // namespace

void IAPWaitWindow::ShowWindow(std::function<void(bool)> successCallBack) {
  // Stored before the window opens; a callback still waiting from an earlier call is replaced
  // without being run.
  callBack = std::move(successCallBack);
  WindowMgr::Instance().OpenWindow<IAPWaitWindow>();
}

void IAPWaitWindow::InitCtrl() {
  txtDesc = FindCtrl<gf::Text>(gameObject(), "Root/BG/txtDesc");
  btnClose = FindCtrl<gf::Button>(gameObject(), "Root/BG/btnClose");
  txtClose = FindCtrl<gf::Text>(gameObject(), "Root/BG/btnClose/txtClose");
}

void IAPWaitWindow::OnPreOpen() {
  // Stays false unless OnSuccess comes, so closing after a timeout reports false.
  isSuccess = false;
  if (btnClose != nullptr) btnClose->gameObject().SetActive(false);
  // The answer may come before the open animation ends; the text must be right from the start.
  Util::SetText(txtDesc, "Please wait...");
  closeTimer = CloseDelay;
}

void IAPWaitWindow::InitMsg() {
  ListenAll(this, true);
  if (btnClose != nullptr) clickToken = btnClose->onClick.AddListener([this] { OnCloseClick(); });
}

void IAPWaitWindow::ClearMsg() {
  ListenAll(this, false);
  if (btnClose != nullptr && clickToken != 0) btnClose->onClick.RemoveListener(clickToken);
  clickToken = 0;
  closeTimer = -1.0f;
}

void IAPWaitWindow::Update(float dt) {
  if (closeTimer < 0.0f) return;
  closeTimer -= dt;
  // Fires once, on the step that crosses zero: 0.01 left and a dt of 0.02 give -0.01. ShowClose
  // then sets the timer to -1, and later frames return at the top.
  if (closeTimer < 0.0f) ShowClose("Close");
}

// Leaves isSuccess as it is, as OnRestore does: after a pending answer alone the callback gets
// false.
void IAPWaitWindow::OnPending(const MsgArgs&) {
  Answer("Transaction submitted and waiting for processing, the reward will be get a few minutes after payment");
}

void IAPWaitWindow::OnRestore(const MsgArgs& objs) {
  // A message without an argument counts as a failed restore.
  const bool ok = objs.Length() > 0 && objs[0].As<bool>();
  Answer(ok ? "Restore Success" : "Restore Fail");
}

void IAPWaitWindow::Answer(std::string_view key) {
  Util::SetText(txtDesc, key);
  ShowClose("OK");
}

void IAPWaitWindow::OnSuccess(const MsgArgs&) {
  isSuccess = true;
  Answer("Purchase Success");
}

void IAPWaitWindow::OnFail(const MsgArgs&) {
  isSuccess = false;
  // Without a store every purchase fails; the player should know it is not their payment.
  Answer(gf::publisher::Purchases().IsAvailable() ? "Purchase Fail" : "The store is not available");
}

void IAPWaitWindow::ShowClose(std::string_view key) {
  // Stops the countdown, or a timeout after an answer would turn the button's "OK" into "Close".
  closeTimer = -1.0f;
  if (btnClose != nullptr) btnClose->gameObject().SetActive(true);
  Util::SetText(txtClose, key);
}

void IAPWaitWindow::OnCloseClick() {
  // Taken out and cleared before it runs, so a second tap cannot run it again.
  auto done = std::move(callBack);
  callBack = {};
  if (done) done(isSuccess);
  CloseWindow();
}
