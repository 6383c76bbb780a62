/*
 * Turns a locale text into a language code: the text is lowercased, cut at its first separator and
 * looked up in a table. Chinese is the exception, where the rest of the text decides between the
 * scripts.
 */
#include "platform/SystemLanguage.h"

#include "platform/Application.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace gf {
namespace {

constexpr int kChineseUnspecified = 6;
constexpr int kChineseSimplified = 40;
constexpr int kChineseTraditional = 41;

struct LanguageRow {
  std::string_view iso;
  int code;
};
// Indonesian is listed under "id" and under its older code "in".
constexpr LanguageRow kLanguages[] = {
    {"en", 10}, {"fr", 14}, {"de", 15}, {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22},
    {"ko", 23}, {"pt", 28}, {"ru", 30}, {"es", 34}, {"th", 36}, {"tr", 37}, {"vi", 39},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // Through unsigned char, because tolower is undefined for negative values.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Traditional is tested first, so "zh-Hant-CN" gives 41. "zh_TW.UTF-8" arrives as "_tw.utf-8" and
// also gives 41; a bare "zh" gives 6.
int ChineseCode(const std::string& rest) {
  if (rest.find("hant") != std::string::npos || rest.find("tw") != std::string::npos ||
      rest.find("hk") != std::string::npos || rest.find("mo") != std::string::npos)
    return kChineseTraditional;
  if (rest.find("hans") != std::string::npos || rest.find("cn") != std::string::npos ||
      rest.find("sg") != std::string::npos)
    return kChineseSimplified;
  return kChineseUnspecified;
}

}  // namespace

int LanguageCodeOfLocale(std::string_view locale) {
  const std::string text = Lower(locale);
  // "pt_BR" is cut to "pt", giving 28; without a separator the whole text is the language.
  const size_t end = text.find_first_of("_-.@");
  const std::string language = text.substr(0, end);
  if (language == "zh") return ChineseCode(end == std::string::npos ? "" : text.substr(end));
  for (const LanguageRow& row : kLanguages) {
    if (row.iso == language) return row.code;
  }
  return -1;
}

int SystemLanguage() {
  const std::vector<std::string>& locales = app::PreferredLocales();
  return locales.empty() ? -1 : LanguageCodeOfLocale(locales.front());
}

}  // namespace gf
