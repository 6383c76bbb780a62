/*
 * Checks the path from a language code and a key to the text shown: which column is read, what
 * stands in for a missing text, and how arguments fill the placeholders. SetUp loads the shipped
 * table and then puts two rows of its own into the shared cacheMap, one with gaps and one with a
 * broken pattern. When a lookup or a format fails, the player sees the key.
 */
#include "frame/MsgValue.h"
#include "localization/LanguageMgr.h"
#include "localization/LanguageModuleTool.h"
#include "persistence/RefDataMgr.h"
#include "persistence/RefLanguage.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "support/FreshGameTest.h"

namespace {

class LanguageTextTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    RefDataMgr::Instance().InitBasic();
    // Columns not set here stay empty, which the tests for missing text rely on. The German
    // pattern wants one argument more than the key does.
    RefLanguage row;
    row.Key = "Level {0}";
    row.JA = "レベル{0}";
    row.DE = "Stufe {0} von {1}";
    // The doubled backslash puts a backslash and an n into the cell as two characters; the line
    // break is made when the text is read.
    row.CN = "第一行\\n第二行";
    RefLanguage::cacheMap.Put(row.Key, row);
    RefLanguage broken;
    broken.Key = "Broken {0}";
    broken.FR = "Cassé {0";
    RefLanguage::cacheMap.Put(broken.Key, broken);
  }
  static void Use(int lang) { LanguageMgr::Instance().SetCurLang(lang); }
};

TEST_F(LanguageTextTest, TheColumnFollowsTheLanguageCode) {
  struct Case {
    int lang;
    const char* text;
  };
  // Codes 6 and 99 have no column of their own and read the key, which for this row equals the
  // English text.
  const Case cases[] = {{10, "Loading"},   {40, "加载中"},      {41, "載入中"},   {15, "Wird geladen"},
                        {34, "Cargando"},  {14, "Chargement"},  {20, "Memuat"},   {21, "Caricamento"},
                        {22, "読み込み中"}, {23, "로딩 중"},      {28, "Carregando"}, {30, "Загрузка"},
                        {36, "กำลังโหลด"}, {37, "Yükleniyor"},  {39, "Đang tải"}, {6, "Loading"},
                        {99, "Loading"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    Use(c.lang);
    EXPECT_EQ(RefLanguage::GetValue("Loading"), c.text);
  }
}

TEST_F(LanguageTextTest, AChineseDeviceOfUnknownScriptStartsInSimplifiedChinese) {
  struct Case {
    const char* locale;
    int stored;
  };
  for (const Case& c : {Case{"zh", 40}, Case{"pl_PL.UTF-8", 10}, Case{"ja_JP.UTF-8", 22}}) {
    SCOPED_TRACE(c.locale);
    // Each round needs a clean store, or the language stored by the round before would win over
    // the locale. The reset comes before the table is loaded again, and the locales must be set
    // before Init looks at them.
    ResetProcessState();
    RefDataMgr::Instance().InitBasic();
    gf::app::SetPreferredLocales({c.locale, "en_US"});
    LanguageMgr::Instance().Init();
    // A bare "zh" maps to 6, which has no column, so 40 is stored in its place. The default of -1
    // would reveal that nothing was stored.
    EXPECT_EQ(LocalSave::GetInt(LanguageMgr::CUR_LANGUAGE_KEY, -1), c.stored);
  }
  // The locale list is process-wide, so it is emptied again for the tests that follow.
  gf::app::SetPreferredLocales({});
}

TEST_F(LanguageTextTest, EmptyCellsAndMissingRowsShowTheKey) {
  Use(30);  // the test row has no Russian text
  gf::log::ScopedCapture log;
  EXPECT_EQ(RefLanguage::GetValue("Level {0}"), "Level {0}");
  // The row exists and only its cell is empty, so the key is shown without the log line that a
  // missing row causes.
  EXPECT_FALSE(log.Contains("error RefLanguage key:"));
  EXPECT_EQ(RefLanguage::GetValue("Not in the table"), "Not in the table");
  EXPECT_TRUE(log.Contains("error RefLanguage key:Not in the table"));
}

TEST_F(LanguageTextTest, BackslashNInACellIsALineBreak) {
  Use(40);
  EXPECT_EQ(RefLanguage::GetValue("Level {0}"), "第一行\n第二行");
}

TEST_F(LanguageTextTest, FormatArgumentsFillThePlaceholders) {
  const MsgValue five[] = {5};
  const MsgValue two[] = {2, std::string("drei")};
  // Only {0} occurs in the pattern, so 1.5 is used and the surplus second argument is ignored: too
  // many arguments are fine, too few are not.
  const MsgValue mixed[] = {1.5, true};
  Use(10);
  EXPECT_EQ(RefLanguage::GetValueParam("Level {0}", five), "Level 5");
  EXPECT_EQ(RefLanguage::GetValueParam("Level {0}", mixed), "Level 1.5");
  Use(22);
  EXPECT_EQ(RefLanguage::GetValueParam("Level {0}", five), "レベル5");
  Use(15);
  EXPECT_EQ(RefLanguage::GetValueParam("Level {0}", two), "Stufe 2 von drei");
}

TEST_F(LanguageTextTest, APatternThatDoesNotFitShowsTheKeyAndLogs) {
  const MsgValue one[] = {1};
  struct Case {
    int lang;
    const char* key;
    std::span<const MsgValue> args;
  };
  const Case cases[] = {{14, "Broken {0}", one},   // an unclosed brace in the translation
                        {15, "Level {0}", one}};  // the German text wants a second argument
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    Use(c.lang);
    gf::log::ScopedCapture log;
    // The key comes back unformatted, as "Level {0}" and not "Level 1", even though the argument
    // would fit it.
    EXPECT_EQ(RefLanguage::GetValueParam(c.key, c.args), c.key);
    EXPECT_TRUE(log.Contains("does not fit"));
  }
}

TEST_F(LanguageTextTest, PureNumbersNeedNoTranslation) {
  struct Case {
    const char* text;
    bool pure;
  };
  // Digits may carry signs and unit letters, and blank or empty text counts as pure too. "5 K"
  // fails although "12.5K" passes: the space between number and letter makes the difference.
  const Case cases[] = {{"12.5K", true}, {"$0.99", true}, {"x10", true}, {"01:30", true}, {"3/10", true},
                        {"1.2m", true},  {"  ", true},    {"", true},    {"Level 5", false}, {"5 K", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LanguageModuleTool::isPureNumber(c.text), c.pure);
  }
}

}  // namespace
