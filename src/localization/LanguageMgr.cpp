/*
 * Holds the current language code and announces each change of it. Both the start-up choice and a
 * later pick go through SetCurLang, so a language taken from the device is stored as well and the
 * next start reads it from there.
 */
#include "localization/LanguageMgr.h"

#include "frame/Send.h"
#include "persistence/LocalSave.h"
#include "platform/SystemLanguage.h"

#include <algorithm>

namespace {
// The order is that of the language list. A new code also needs a column in LanguageText.cpp, or
// its texts show their keys.
constexpr std::pair<int, std::string_view> kLanguages[] = {
    {10, "English"}, {40, "简体中文"}, {41, "繁體中文"}, {15, "Deutsch"}, {34, "Español"},
    {14, "Français"}, {20, "Bahasa Indonesia"}, {21, "Italiano"}, {22, "日本語"}, {23, "한국어"},
    {28, "Português"}, {30, "Русский"}, {36, "ไทย"}, {37, "Türkçe"}, {39, "Tiếng Việt"},
};
}  // namespace

void LanguageMgr::Init() {
  languageDic.assign(std::begin(kLanguages), std::end(kLanguages));
  int lang;
  if (LocalSave::HasKey(CUR_LANGUAGE_KEY)) {
    lang = LocalSave::GetInt(CUR_LANGUAGE_KEY, English);
  } else {
    lang = gf::SystemLanguage();
    // Code 6 has no row of its own, so without this step Knows would reject it and English would
    // be chosen.
    if (lang == ChineseUnspecified) lang = ChineseSimplified;
    if (!Knows(lang)) lang = English;
  }
  SetCurLang(lang);
}

void LanguageMgr::SetCurLang(int value) {
  // Set before the message goes out, because listeners look their texts up through CurLang.
  curLang = value;
  LocalSave::SetInt(CUR_LANGUAGE_KEY, value);
  Send::SendMsg(SendType::LangChange, MsgArgs::Empty());
}

bool LanguageMgr::Knows(int lang) const {
  return std::any_of(languageDic.begin(), languageDic.end(),
                     [lang](const auto& row) { return row.first == lang; });
}

std::string_view LanguageMgr::GetLanguageDesc(int lang) const {
  if (lang == ChineseUnspecified) lang = ChineseSimplified;
  for (const auto& [code, name] : languageDic) {
    if (code == lang) return name;
  }
  return "English";
}
