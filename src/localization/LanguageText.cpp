// Lookups of the language table in the player's language.
#include "localization/LanguageMgr.h"
#include "persistence/RefLanguage.h"
#include "platform/Log.h"

namespace {

// Language code → the table column that holds its texts; any other code reads the key.
constexpr std::pair<int, std::string_view> kColumnOfLanguage[] = {
    {14, "FR"}, {15, "DE"}, {20, "ID"}, {21, "IT"}, {22, "JA"}, {23, "KO"}, {28, "PT"},
    {30, "RU"}, {34, "ES"}, {36, "TH"}, {37, "TR"}, {39, "VI"}, {40, "CN"}, {41, "ZH_TW"},
};

std::string_view ColumnOf(int lang) {
  for (const auto& [code, column] : kColumnOfLanguage) {
    if (code == lang) return column;
  }
  return "Key";
}

// The table writes a line break as the two characters backslash and n.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

std::string RefLanguage::GetValue(std::string_view _key) {
  if (_key.empty()) return {};
  const std::string key(_key);
  const RefLanguage* row = cacheMap.Find(key);
  std::string text;
  if (row != nullptr) text = WithLineBreaks(row->GetText(ColumnOf(LanguageMgr::Instance().CurLang())));
  if (!text.empty()) return text;
  if (row == nullptr) gf::log::Info("error RefLanguage key:{0}", key);
  return key;
}
