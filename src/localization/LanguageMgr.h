// The player's language: chosen once at start-up (the stored choice, else the device's
// language), changed through the language list, stored under "CurLanguage".
#pragma once

#include "frame/Singleton.h"

#include <string_view>
#include <utility>
#include <vector>

class LanguageMgr : public Singleton<LanguageMgr> {
 public:
  static constexpr std::string_view CUR_LANGUAGE_KEY = "CurLanguage";
  static constexpr int English = 10;
  static constexpr int ChineseUnspecified = 6;
  static constexpr int ChineseSimplified = 40;

  void Init();
  int CurLang() const { return curLang; }
  // Stores the language at once and sends LangChange.
  void SetCurLang(int value);
  // The native name of lang; "English" for a code not in the list.
  std::string_view GetLanguageDesc(int lang) const;
  // Language code → native name, English first.
  const std::vector<std::pair<int, std::string_view>>& LanguageDic() const { return languageDic; }

 private:
  bool Knows(int lang) const;

  int curLang = English;
  std::vector<std::pair<int, std::string_view>> languageDic;
};
