/*
 * Drives the settings window and the language list as a player would, by invoking the buttons'
 * click events. A choice in the list goes to LanguageMgr, closes the list and rewrites the
 * settings window still open behind it. The list itself is built from LanguageDic, one button per
 * entry in the same order, with the current language highlighted. SetUp registers the component
 * and window types before any test opens a window.
 */
#include "frame/AffordLook.h"
#include "localization/LanguageMgr.h"
#include "localization/LanguageWindow.h"
#include "localization/LocalizationWindows.h"
#include "localization/SettingWindow.h"
#include "persistence/RefDataMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "support/FreshGameTest.h"
#include "ui/UiWindows.h"
#include "ui/WindowMgr.h"

#include <cctype>
#include <string>

namespace {

class LanguageWindowTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    gf::app::SetScreenSize({720, 1280});
    gf::RegisterUiComponents();
    RegisterUiWindows();
    RegisterLocalizationWindows();
    RefDataMgr::Instance().InitBasic();
    LanguageMgr::Instance().Init();
    // Init may take the language from the device, so English is set after it to give the same
    // start on every machine.
    LanguageMgr::Instance().SetCurLang(10);
  }
  static WindowMgr& Windows() { return WindowMgr::Instance(); }
  static std::string TextAt(BaseWindow& window, const char* path) {
    gf::GameObject* found = window.gameObject().Find(path);
    // A wrong path or an object without text gives an empty string, so the comparison fails with a
    // message instead of crashing on a null pointer.
    return found != nullptr && found->GetComponent<gf::Text>() != nullptr ? found->GetComponent<gf::Text>()->text() : "";
  }
};

TEST_F(LanguageWindowTest, ChoosingALanguageInTheListRewritesTheSettings) {
  Windows().OpenWindow<SettingWindow>();
  SettingWindow* settings = Windows().GetWindow<SettingWindow>();
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(settings->txtLanguage, nullptr);
  EXPECT_EQ(settings->txtLanguage->text(), "English");

  settings->btnLanguage->onClick.Invoke();
  LanguageWindow* list = Windows().GetWindow<LanguageWindow>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(Windows().IsOpen(LanguageWindow::WindowName));
  const auto& dic = LanguageMgr::Instance().LanguageDic();
  // The sizes must match before the loop, which uses one index for both lists.
  ASSERT_EQ(list->langBtnViews.size(), dic.size());
  for (size_t i = 0; i < dic.size(); ++i) {
    SCOPED_TRACE(dic[i].second);
    EXPECT_EQ(list->langBtnViews[i].lang, dic[i].first);
    ASSERT_NE(list->langBtnViews[i].txtDesc, nullptr);
    EXPECT_EQ(list->langBtnViews[i].txtDesc->text(), dic[i].second);
    EXPECT_TRUE(list->langBtnViews[i].go->activeSelf());
  }
  // The template button stays hidden, or the list would show one row more than there are
  // languages.
  EXPECT_FALSE(list->gameObject().Find(LanguageWindow::TemplateButtonPath)->activeSelf());

  // Index 8 depends on the order of LanguageDic, so an entry added before Japanese shifts it.
  list->langBtnViews[8].button->onClick.Invoke();  // 日本語
  EXPECT_EQ(LanguageMgr::Instance().CurLang(), 22);
  EXPECT_FALSE(Windows().IsOpen(LanguageWindow::WindowName));
  // Both texts change without the settings window being opened again: the name of the chosen
  // language and the title, which is translated through the table.
  EXPECT_EQ(settings->txtLanguage->text(), "日本語");
  EXPECT_EQ(TextAt(*settings, "Root/BG/Title"), "設定");

  settings->btnClose->onClick.Invoke();
  EXPECT_FALSE(Windows().IsOpen(SettingWindow::WindowName));
}

TEST_F(LanguageWindowTest, TheListNamesEachLanguageNativelyAndMarksTheCurrentOne) {
  // Set before the window opens, so the mark has to be right from the first showing and not only
  // after a click.
  LanguageMgr::Instance().SetCurLang(23);
  Windows().OpenWindow<LanguageWindow>();
  LanguageWindow* list = Windows().GetWindow<LanguageWindow>();
  ASSERT_NE(list, nullptr);
  int marked = 0;
  for (const LangBtnView& view : list->langBtnViews) {
    const std::string name = view.txtDesc->text();
    SCOPED_TRACE(name);
    EXPECT_EQ(name, LanguageMgr::Instance().GetLanguageDesc(view.lang));
    // Capitalised like its neighbours: a Latin or Cyrillic name starts with a capital.
    const auto first = static_cast<unsigned char>(name[0]);
    // Only names that start with an ASCII letter are tested here; "Русский" starts with a byte
    // above 0x7F and is compared as a whole further down.
    if (first < 0x80) {
      EXPECT_TRUE(std::isupper(first));
    }
    const bool current = view.lang == 23;
    marked += current ? 1 : 0;
    // Comparing with a bool checks both directions: the current language has the accent colour,
    // and no other one has it.
    EXPECT_EQ(view.go->GetComponent<gf::Image>()->color() == afford::Accent, current);
    EXPECT_EQ(view.txtDesc->bold(), current);
  }
  // Without this count the loop would also pass if code 23 were not in the list at all.
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(LanguageMgr::Instance().GetLanguageDesc(23), "한국어");
  EXPECT_EQ(LanguageMgr::Instance().GetLanguageDesc(37), "Türkçe");
  EXPECT_EQ(LanguageMgr::Instance().GetLanguageDesc(30), "Русский");
  EXPECT_EQ(LanguageMgr::Instance().GetLanguageDesc(14), "Français");
  EXPECT_EQ(LanguageMgr::Instance().GetLanguageDesc(28), "Português");
}

TEST_F(LanguageWindowTest, TheListsCloseButtonChangesNothing) {
  Windows().OpenWindow<LanguageWindow>();
  LanguageWindow* list = Windows().GetWindow<LanguageWindow>();
  ASSERT_NE(list, nullptr);
  // Closing is not choosing: the list goes away and the language stays at 10.
  list->btnClose->onClick.Invoke();
  EXPECT_FALSE(Windows().IsOpen(LanguageWindow::WindowName));
  EXPECT_EQ(LanguageMgr::Instance().CurLang(), 10);
}

TEST_F(LanguageWindowTest, AnUnknownStoredLanguageShowsEnglishInTheSettings) {
  // The code 99 is kept as the current language; only its description falls back, so the label
  // reads "English" and not an empty text.
  LanguageMgr::Instance().SetCurLang(99);
  Windows().OpenWindow<SettingWindow>();
  EXPECT_EQ(Windows().GetWindow<SettingWindow>()->txtLanguage->text(), "English");
}

}  // namespace
