#include "localization/SettingWindow.h"

#include "frame/FindCtrl.h"
#include "frame/Send.h"
#include "localization/LanguageMgr.h"
#include "localization/LanguageWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/WindowMgr.h"

#include <string>

void SettingWindow::InitCtrl() {
  btnClose = FindCtrl<gf::Button>(gameObject(), "Root/BG/btnClose");
  btnLanguage = FindCtrl<gf::Button>(gameObject(), "Root/BG/btnLanguage");
  txtLanguage = FindCtrl<gf::Text>(gameObject(), "Root/BG/btnLanguage/Text");
}

void SettingWindow::InitBtn() {
  if (btnClose != nullptr) {
    btnClose->onClick.AddListener([] { WindowMgr::Instance().CloseWindow<SettingWindow>(); });
  }
  if (btnLanguage != nullptr) {
    btnLanguage->onClick.AddListener([] { WindowMgr::Instance().OpenWindow<LanguageWindow>(); });
  }
  soundRow.Bind(gameObject());
}

void SettingWindow::OnPreOpen() {
  RefreshLanguage();
  soundRow.Refresh();
}

void SettingWindow::InitMsg() {
  Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Of<&SettingWindow::OnLangChange>(this));
}

void SettingWindow::ClearMsg() {
  Send::UnregisterMsg(SendType::LangChange, BroadcastCallBack::Of<&SettingWindow::OnLangChange>(this));
}

void SettingWindow::OnLangChange(const MsgArgs&) { RefreshLanguage(); }

// A native name, never translated.
void SettingWindow::RefreshLanguage() {
  if (txtLanguage == nullptr) return;
  const LanguageMgr& languages = LanguageMgr::Instance();
  txtLanguage->SetText(std::string(languages.GetLanguageDesc(languages.CurLang())));
}
