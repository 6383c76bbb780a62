// The device's language as a language code: English 10, French 14, German 15, Indonesian 20,
// Italian 21, Japanese 22, Korean 23, Portuguese 28, Russian 30, Spanish 34, Thai 36,
// Turkish 37, Vietnamese 39, Chinese (simplified) 40, Chinese (traditional) 41; 6 for a Chinese
// whose script is not known; -1 for any other language.
#pragma once

#include <string_view>

namespace gf {

// The code of the first of the host's preferred locales (app::PreferredLocales); -1 without one.
int SystemLanguage();
// The code for a locale text such as "ja_JP.UTF-8", "zh-Hant" or "pt_BR".
int LanguageCodeOfLocale(std::string_view locale);

}  // namespace gf
