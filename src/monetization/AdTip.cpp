/*
 * Logs a tip's key, then shows it if the window exists.
 */
#include "monetization/AdTip.h"

#include "platform/Log.h"
#include "ui/MsgTipWindow.h"

void ShowAdTip(std::string_view key) {
  gf::log::Info("tip: {0}", key);
  if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip(key);
}
