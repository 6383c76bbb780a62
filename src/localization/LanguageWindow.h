// The language list: one button per language the game offers, in the list's order, the current
// one marked in the accent colour; a tap sets the language and closes the list, the close button
// leaves it unchanged.
#pragma once

#include "localization/LangBtnView.h"
#include "ui/BaseWindow.h"

#include <string_view>
#include <vector>

class LanguageWindow : public BaseWindow {
 public:
  static constexpr std::string_view WindowName = "LanguageWindow";
  static constexpr std::string_view TemplateButtonPath = "Root/BG/Bg/Layout/Button";
  static constexpr int Columns = 2;
  static constexpr float RowGap = 14.0f;     // canvas units between rows
  static constexpr float ColumnGap = 20.0f;  // canvas units between columns

  void InitCtrl() override;
  void InitBtn() override;
  void OnPreOpen() override;

  gf::Button* btnClose = nullptr;
  std::vector<LangBtnView> langBtnViews;

 private:
  void CreateLangBtns(gf::GameObject& templateButton);
  void OnLangClick(int lang);
  void MarkCurrent();
};
