/*
 * Connects the settings controls to the language list, the sound row and the save files. InitCtrl
 * looks the controls up, InitBtn hooks up those that were found, and OnPreOpen fills in the
 * current values. The language label is also rewritten on LangChange, so it follows a choice made
 * in the list opened on top.
 */
#include "localization/SettingWindow.h"

#include "frame/FindCtrl.h"
#include "frame/Send.h"
#include "localization/LanguageMgr.h"
#include "localization/LanguageWindow.h"
#include "platform/SaveFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/WindowMgr.h"

#include <string>

void SettingWindow::InitCtrl() {
  btnClose = FindCtrl<gf::Button>(gameObject(), "Root/BG/btnClose");
  btnLanguage = FindCtrl<gf::Button>(gameObject(), "Root/BG/btnLanguage");
  txtLanguage = FindCtrl<gf::Text>(gameObject(), "Root/BG/btnLanguage/Text");
  // Otherwise both save buttons stay null and InitBtn passes over them.
  if (gf::savefiles::Available()) {
    SetShown(FindObj(gameObject(), "Root/BG/SaveFiles"), true);
    // Room for the save row below the language button, which moves up a little.
    if (auto* bg = FindCtrl<gf::RectTransform>(gameObject(), "Root/BG")) {
      // This and the shift below add to the present layout, so a second run would enlarge and move
      // things again.
      bg->SetSizeDelta(bg->layout().sizeDelta + glm::vec2(0, 160));
    }
    for (const char* path : {"Root/BG/txtLanguage", "Root/BG/btnLanguage"}) {
      if (auto* rect = FindCtrl<gf::RectTransform>(gameObject(), path)) {
        rect->SetAnchoredPosition(rect->layout().anchoredPosition + glm::vec2(0, 50));
      }
    }
    btnExport = FindCtrl<gf::Button>(gameObject(), "Root/BG/SaveFiles/btnExport");
    btnImport = FindCtrl<gf::Button>(gameObject(), "Root/BG/SaveFiles/btnImport");
  }
}

void SettingWindow::InitBtn() {
  if (btnClose != nullptr) {
    btnClose->onClick.AddListener([] { WindowMgr::Instance().CloseWindow<SettingWindow>(); });
  }
  if (btnLanguage != nullptr) {
    btnLanguage->onClick.AddListener([] { WindowMgr::Instance().OpenWindow<LanguageWindow>(); });
  }
  // Has to precede soundRow.Refresh, which skips controls that are not bound yet.
  soundRow.Bind(gameObject());
  if (btnExport != nullptr) btnExport->onClick.AddListener([] { gf::savefiles::Export(); });
  if (btnImport != nullptr) btnImport->onClick.AddListener([] { gf::savefiles::Import(); });
}

void SettingWindow::OnPreOpen() {
  RefreshLanguage();
  soundRow.Refresh();
}

void SettingWindow::InitMsg() {
  Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Of<&SettingWindow::OnLangChange>(this));
}

void SettingWindow::ClearMsg() {
  // Names the same method and object as InitMsg, so that it refers to the same registration.
  Send::UnregisterMsg(SendType::LangChange, BroadcastCallBack::Of<&SettingWindow::OnLangChange>(this));
}

void SettingWindow::OnLangChange(const MsgArgs&) { RefreshLanguage(); }

// A native name, never translated.
void SettingWindow::RefreshLanguage() {
  if (txtLanguage == nullptr) return;
  const LanguageMgr& languages = LanguageMgr::Instance();
  // Goes straight to the label, without the LangProxy that Util::SetText would attach, so this
  // window has to listen for the change itself.
  txtLanguage->SetText(std::string(languages.GetLanguageDesc(languages.CurLang())));
}
