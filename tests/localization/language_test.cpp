/*
 * Checks how the game picks, stores and announces its language. Init takes a stored code from the
 * key-value store, while SetCurLang writes the code there and sends LangChange to the listeners.
 * RefLanguage then reads its texts by the current code and falls back to the key.
 */
#include "frame/Send.h"
#include "frame/Singleton.h"
#include "localization/LanguageMgr.h"
#include "persistence/RefDataMgr.h"
#include "persistence/RefLanguage.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/SystemLanguage.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

namespace {

class LanguageTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    RefDataMgr::Instance().InitBasic();
  }
};

TEST(LocaleCodeTest, LocalesMapToTheGameLanguageCodes) {
  struct Case {
    const char* locale;
    int code;
  };
  // For Chinese the region or script decides: CN gives 40, TW and Hant give 41, and a bare "zh"
  // gives 6. Unlisted languages and an empty locale give -1.
  const Case cases[] = {{"en_US.UTF-8", 10}, {"ja_JP.UTF-8", 22}, {"zh_CN", 40}, {"zh-Hant", 41},
                        {"zh_TW.UTF-8", 41}, {"zh", 6},          {"pt_BR", 28}, {"pl_PL", -1},
                        {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(gf::LanguageCodeOfLocale(c.locale), c.code);
  }
}

TEST_F(LanguageTest, AStoredChoiceWinsAndIsKeptEvenWhenUnknown) {
  // Stored before Init, because Init is what reads it. 99 names no language, so its description
  // falls back to English while the code itself stays.
  gf::KeyValueStore::Get().Set(LanguageMgr::CUR_LANGUAGE_KEY, 99);
  LanguageMgr::Instance().Init();
  EXPECT_EQ(LanguageMgr::Instance().CurLang(), 99);
  EXPECT_EQ(LanguageMgr::Instance().GetLanguageDesc(99), "English");
  EXPECT_EQ(RefLanguage::GetValue("Loading"), "Loading");  // unknown codes read the key column
}

int gLangChanges = 0;
// The callback is bound as a template argument and can hold no state, so the count lives in a
// global that the test has to reset.
void CountLangChange(const MsgArgs&) { ++gLangChanges; }

TEST_F(LanguageTest, SettingTheLanguageStoresItAndTellsListeners) {
  gLangChanges = 0;
  LanguageMgr::Instance().Init();
  // Registered after Init, so the count of 1 can come only from SetCurLang.
  Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Of<&CountLangChange>());
  LanguageMgr::Instance().SetCurLang(22);
  EXPECT_EQ(gf::KeyValueStore::Get().GetInt(LanguageMgr::CUR_LANGUAGE_KEY), 22);
  EXPECT_EQ(gLangChanges, 1);
  EXPECT_EQ(RefLanguage::GetValue("Loading"), "読み込み中");
  EXPECT_EQ(LanguageMgr::Instance().GetLanguageDesc(6), "简体中文");
}

TEST_F(LanguageTest, MissingKeysShowTheKeyAndEmptyKeysShowNothing) {
  LanguageMgr::Instance().SetCurLang(15);
  gf::log::ScopedCapture capture;
  EXPECT_EQ(RefLanguage::GetValue("No such key"), "No such key");
  EXPECT_TRUE(capture.Contains("error RefLanguage key:No such key"));
  EXPECT_EQ(RefLanguage::GetValue(""), "");
}

}  // namespace
