/*
 * Checks how a label keeps up with the player's language. Setting a key through Util gives the
 * label a LangProxy, which listens for the LangChange broadcast and rewrites the text from its
 * stored key and arguments. The tests follow that link from its creation, through a change of key
 * or a switch to plain numbers, to the moment the label is destroyed.
 */
#include "frame/Send.h"
#include "localization/LangProxy.h"
#include "localization/LanguageMgr.h"
#include "localization/UtilText.h"
#include "persistence/RefDataMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "support/FreshGameTest.h"

namespace {

class LangProxyTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    // The table is loaded before the language is set, and code 10 gives each test the same English
    // start.
    RefDataMgr::Instance().InitBasic();
    LanguageMgr::Instance().SetCurLang(10);
  }
  static gf::Text* Label(const char* text = "") {
    return gf::GameObject::Create("Label")->AddComponent<gf::Text>(text);
  }
  static void Use(int lang) { LanguageMgr::Instance().SetCurLang(lang); }
};

TEST_F(LangProxyTest, AKeyedLabelIsRewrittenOnEveryLanguageChange) {
  gf::Text* label = Label();
  Util::SetText(label, "Loading");
  EXPECT_EQ(label->text(), "Loading");
  Use(22);
  EXPECT_EQ(label->text(), "読み込み中");
  Use(30);
  EXPECT_EQ(label->text(), "Загрузка");
}

TEST_F(LangProxyTest, AnAuthoredLabelTakesItsTextAsItsKey) {
  Use(15);
  gf::Text* label = Label("Loading");
  // The proxy gets no key here, so it takes the authored "Loading" as its key and translates it at
  // once, without waiting for a language change.
  label->gameObject().AddComponent<LangProxy>();
  EXPECT_EQ(label->text(), "Wird geladen");
  Use(10);
  EXPECT_EQ(label->text(), "Loading");
}

TEST_F(LangProxyTest, FormattedLabelsKeepTheirArguments) {
  gf::Text* label = Label();
  const MsgValue args[] = {7};
  Util::SetTextFormat(label, "Number of ad tickets:{0}", args);
  EXPECT_EQ(label->text(), "Number of ad tickets:7");
  Use(40);
  EXPECT_EQ(label->text(), "广告券数量：7");
  Use(40);  // a second refresh reads the key it stored itself
  EXPECT_EQ(label->text(), "广告券数量：7");
  Util::SetText(label, "Loading");  // a plain key drops the old arguments
  Use(10);
  EXPECT_EQ(label->text(), "Loading");
}

TEST_F(LangProxyTest, ANumberLabelStopsFollowingTheLanguageUntilKeyedAgain) {
  gf::Text* label = Label();
  Util::SetText(label, "Loading");
  {
    gf::log::ScopedCapture log;
    // The number call finds the proxy left by the keyed text, logs it and stops it; the second
    // call finds nothing to report, hence one log line for two calls. 12345 is shortened to 12.3K
    // behind the prefix "x".
    Util::SetText(label, 12345.0, "x");
    Util::SetText(label, 12345.0, "x");
    EXPECT_EQ(log.Count("发现不需要的LangProxy"), 1);
  }
  EXPECT_EQ(label->text(), "x12.3K");
  Use(22);
  EXPECT_EQ(label->text(), "x12.3K");
  Util::SetText(label, "Loading");
  Use(15);
  EXPECT_EQ(label->text(), "Wird geladen");
}

TEST_F(LangProxyTest, ADestroyedProxyIsNoLongerCalled) {
  gf::Text* label = Label();
  Util::SetText(label, "Loading");
  // Counted after SetText, so the label's own listener is included and must be the one missing
  // later.
  const size_t listeners = Send::Instance().broadcastTable[SendType::LangChange].size();
  // The listener has to go at Destroy itself, not when the object is freed: the language changes
  // once before FreeDestroyed and once after it.
  gf::GameObject::Destroy(&label->gameObject());
  EXPECT_EQ(Send::Instance().broadcastTable[SendType::LangChange].size(), listeners - 1);
  Use(22);  // would reach freed memory under the sanitizers
  gf::Scene::Get().FreeDestroyed();
  Use(10);
}

TEST_F(LangProxyTest, AProxyWithoutALabelDoesNothing) {
  gf::GameObject* bare = gf::GameObject::Create("Bare");
  const size_t listeners = Send::Instance().broadcastTable[SendType::LangChange].size();
  // With no text component beside it the proxy must not register, so the listener count stays the
  // same.
  bare->AddComponent<LangProxy>();
  EXPECT_EQ(Send::Instance().broadcastTable[SendType::LangChange].size(), listeners);
  Util::SetText(nullptr, "Loading");
}

}  // namespace
