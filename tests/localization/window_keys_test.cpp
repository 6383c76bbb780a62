// The shipped windows against the shipped language table: every key a label follows, from its
// template or from code, has a row, and the loading text waits for the table before it looks.
#include "gears/StoreTest.h"

#include "economy/FlyRewardMgr.h"
#include "gears/UpgradeMgr.h"
#include "localization/LangProxy.h"
#include "localization/LanguageMgr.h"
#include "localization/LanguageWindow.h"
#include "localization/LocalizationWindows.h"
#include "localization/SettingWindow.h"
#include "monetization/AdTip.h"
#include "persistence/RefDataMgr.h"
#include "persistence/RefLanguage.h"
#include "props/PropMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/EnumNames.h"
#include "platform/Log.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiComponents.h"
#include "support/GameWindowsSetUp.h"
#include "ui/FlyRewardWindow.h"
#include "ui/GameWindows.h"
#include "ui/GearStoreWindow.h"
#include "ui/GearUpgradeWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MainWindow.h"
#include "ui/MovePropTipWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewGearWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/TipUnlockWindow.h"
#include "ui/UiWindows.h"
#include "ui/WindowMgr.h"
#include "ui/WindowStyle.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kMissing = "error RefLanguage key:";

class WindowKeysTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    SetUpGameWindows();
    RegisterLocalizationWindows();
  }
  void TearDown() override {
    gf::TweenRunner::Get().Reset();
    RefLanguage::cacheMap.clear();
    StoreTest::TearDown();
  }
  template <class W>
  static W* Open() {
    WindowMgr::Instance().OpenWindow<W>();
    return WindowMgr::Instance().GetWindow<W>();
  }
  // The keys of every label that follows the language, in every window made so far.
  static std::set<std::string> FollowedKeys(const std::vector<BaseWindow*>& windows) {
    std::set<std::string> keys;
    for (const BaseWindow* window : windows) {
      std::vector<LangProxy*> proxies;
      window->gameObject().GetComponentsInChildren<LangProxy>(proxies, true);
      for (const LangProxy* proxy : proxies) {
        if (!proxy->langKey.empty()) keys.insert(proxy->langKey);
      }
    }
    return keys;
  }
};

TEST_F(WindowKeysTest, EveryKeyTheWindowsFollowHasARow) {
  RefDataMgr::Instance().InitBasic();
  LanguageMgr::Instance().Init();
  Board().SetUp();
  gf::log::ScopedCapture log;
  std::vector<BaseWindow*> windows;
  for (const auto& [lang, name] : LanguageMgr::Instance().LanguageDic()) {
    SCOPED_TRACE(lang);
    LanguageMgr::Instance().SetCurLang(lang);
    windows = {Open<LoadingWindow>(), Open<MainWindow>(),   Open<GearStoreWindow>(),
               Open<GearUpgradeWindow>(), Open<SettingWindow>(), Open<LanguageWindow>()};
    for (const BaseWindow* w : windows) ASSERT_NE(w, nullptr);
    // Texts set from code that opening alone does not show: the top grade and the advert tips.
    UpgradeInfo& ball = UpgradeMgr::Instance().GetUpgradeInfo().BallGear;
    ball.SetGrade(ball.MaxLV);
    WindowMgr::Instance().GetWindow<GearUpgradeWindow>()->AllRefresh();
    ShowAdTip("AD not ready");
    ShowAdTip("Waiting to refresh!");
    ASSERT_NE(WindowMgr::Instance().GetWindow<MsgTipWindow>(), nullptr);
    windows.push_back(WindowMgr::Instance().GetWindow<MsgTipWindow>());
    for (BaseWindow* w : windows) WindowMgr::Instance().CloseWindow(w->windowName());
  }
  for (const gf::log::Line& line : log.Lines()) {
    EXPECT_EQ(line.text.find(kMissing), std::string::npos) << line.text;
  }
  const std::set<std::string> keys = FollowedKeys(windows);
  for (const char* expected : {"Buy", "Upgrade", "Upgrades", "Settings", "Language", "LV {0}"}) {
    EXPECT_TRUE(keys.contains(expected)) << expected << " is not followed";
  }
  for (const std::string& key : keys) {
    EXPECT_NE(RefLanguage::cacheMap.Find(key), nullptr) << "no row for " << key;
  }
}

// Every label of the windows, as laid out on the reference screen, in every language: a one-line
// label or title (shrinking to fit) stays inside its box, a wrapped text within its height. The
// crate, new-gear and tip windows are measured with each text they can show.
TEST_F(WindowKeysTest, EveryLabelFitsItsBoxInEveryLanguage) {
  RefDataMgr::Instance().InitBasic();
  LanguageMgr::Instance().Init();
  PropMgr::Instance().Init();
  Board().SetUp();
  const glm::ivec2 screen = gf::app::ScreenSize();
  int measured = 0;
  std::set<std::string> windowsMeasured;
  std::string_view language;
  const auto measure = [&](BaseWindow* window, std::string_view shows) {
    ASSERT_NE(window, nullptr);
    windowsMeasured.insert(std::string(window->windowName()));
    std::vector<gf::Text*> texts;
    window->gameObject().GetComponentsInChildren(texts, false);
    for (const gf::Text* text : texts) {
      if (text->text().empty()) continue;
      const std::optional<gf::UiFrame> frame = gf::FrameOf(text->gameObject(), screen);
      ASSERT_TRUE(frame);
      const glm::vec2 box = frame->rect.size;
      const float size = text->FittedSize(box);
      const gf::TextBlock& block = text->Layout(box.x);
      SCOPED_TRACE(fmt::format("{0} {1} ({2})/{3}: {4}", language, window->windowName(), shows,
                               text->gameObject().name(), text->text()));
      if (text->shrinkToFit() > 0.0f) {
        EXPECT_LE(block.width * size, box.x + 0.5f);
        EXPECT_EQ(block.lines.size(), 1u);
      }
      EXPECT_LE(block.height * size, box.y + 0.5f);
      ++measured;
    }
  };
  for (const auto& [lang, name] : LanguageMgr::Instance().LanguageDic()) {
    language = name;
    LanguageMgr::Instance().SetCurLang(lang);
    const std::vector<BaseWindow*> windows = {Open<MainWindow>(), Open<GearStoreWindow>(),
                                              Open<GearUpgradeWindow>(), Open<SettingWindow>(),
                                              Open<LanguageWindow>(), Open<MovePropTipWindow>(),
                                              Open<NewWorldWindow>()};
    for (BaseWindow* window : windows) measure(window, "as opened");

    FlyRewardMgr& crate = FlyRewardMgr::Instance();
    crate.flyRewardType = FlyRewardType::Coin;
    Open<FlyRewardWindow>()->OpenWindow();
    measure(FlyRewardWindow::Instance(), "cash");
    crate.flyRewardType = FlyRewardType::CylinderProp;
    for (int prop = 0; prop < 8; ++prop) {
      crate.curRewardProptype = static_cast<PropType>(prop);
      FlyRewardWindow::Instance()->OpenWindow();
      measure(FlyRewardWindow::Instance(), gf::EnumName(crate.curRewardProptype));
    }
    for (GearType type : {GearType::Ball, GearType::Income}) {
      Open<NewGearWindow>()->ShowLV(type, 30);
      measure(NewGearWindow::Instance(), type == GearType::Ball ? "ball 30" : "income 30");
    }
    for (int area = 1; area <= 5; ++area) {
      Open<TipUnlockWindow>()->ShowTip(area);
      measure(TipUnlockWindow::Instance(), fmt::format("area {0}", area));
    }
    ShowAdTip("Waiting to refresh!");
    measure(MsgTipWindow::Instance(), "advert tip");
    for (BaseWindow* w : windows) WindowMgr::Instance().CloseWindow(w->windowName());
    for (std::string_view w : {FlyRewardWindow::WindowName, NewGearWindow::WindowName,
                               TipUnlockWindow::WindowName, MsgTipWindow::WindowName}) {
      WindowMgr::Instance().CloseWindow(w);
    }
  }
  EXPECT_EQ(windowsMeasured.size(), 11u);
  EXPECT_GT(measured, 15 * 40);
}

// The settings and language windows were cream and the store and upgrade windows navy: every
// framed window now wears the one style, whatever its template authored.
TEST_F(WindowKeysTest, EveryFramedWindowWearsTheOneStyle) {
  RefDataMgr::Instance().InitBasic();
  LanguageMgr::Instance().Init();
  Board().SetUp();
  const std::vector<BaseWindow*> windows = {Open<GearStoreWindow>(), Open<GearUpgradeWindow>(),
                                            Open<SettingWindow>(), Open<LanguageWindow>()};
  for (const BaseWindow* window : windows) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->windowName());
    const gf::GameObject* panel = window->gameObject().Find("Root/BG");
    if (panel == nullptr) panel = window->gameObject().Find("Root/bg");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<gf::Image>()->color(), window_style::Panel);
    const gf::GameObject* title = panel->FindChild("Title");
    if (title == nullptr) title = panel->FindChild("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<gf::Text>()->color(), window_style::Title);
  }
  // On a coloured ribbon or header the title is white (its outline keeps it legible there).
  for (const BaseWindow* window : std::vector<BaseWindow*>{Open<NewGearWindow>(), Open<FlyRewardWindow>()}) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->windowName());
    const gf::GameObject* panel = window->gameObject().Find("Root/bg");
    ASSERT_NE(panel, nullptr);
    const gf::GameObject* title = panel->FindChild("title");
    if (title == nullptr) title = panel->FindChild("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<gf::Text>()->color(), glm::vec4(1.0f));
  }
}

// The loading window opens before the tables load: it shows its key and reports nothing missing,
// then takes the player's language once the table is there.
TEST_F(WindowKeysTest, TheLoadingTextWaitsForTheTable) {
  gf::log::ScopedCapture log;
  LoadingWindow* loading = Open<LoadingWindow>();
  ASSERT_NE(loading, nullptr);
  loading->Update(0.1f);
  const gf::Text* tip = loading->gameObject().Find("Root/Tip")->GetComponent<gf::Text>();
  EXPECT_EQ(tip->text(), "Loading...");
  RefDataMgr::Instance().InitBasic();
  LanguageMgr::Instance().Init();
  LanguageMgr::Instance().SetCurLang(22);
  loading->Update(0.1f);
  EXPECT_EQ(tip->text(), "読み込み中...");
  EXPECT_EQ(log.Count(kMissing), 0);
}

}  // namespace
