// The settings window: shows the current language on its language button, which opens the
// language list, and follows language changes while it is open; below it, the sound row. Where
// the device lets the player pick files (the browser), two more buttons export and import the save.
#pragma once

#include "frame/MsgArgs.h"
#include "localization/SoundRow.h"
#include "ui/BaseWindow.h"

#include <string_view>

namespace gf {
class Button;
class Text;
}  // namespace gf

class SettingWindow : public BaseWindow {
 public:
  static constexpr std::string_view WindowName = "SettingWindow";

  void InitCtrl() override;
  void InitBtn() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnLangChange(const MsgArgs& objs);

  gf::Button* btnClose = nullptr;
  gf::Button* btnLanguage = nullptr;
  gf::Text* txtLanguage = nullptr;
  SoundRow soundRow;
  gf::Button* btnExport = nullptr;
  gf::Button* btnImport = nullptr;

 private:
  void RefreshLanguage();
};
