// Lookups of the language table in the player's language.
#include "frame/MsgValue.h"
#include "localization/LanguageMgr.h"
#include "persistence/RefLanguage.h"
#include "platform/Log.h"

#include <fmt/args.h>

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

// Text arguments as they read on screen; other kinds are not meant for texts.
void PushArg(fmt::dynamic_format_arg_store<fmt::format_context>& store, const MsgValue& v) {
  if (v.Is<int>()) {
    store.push_back(v.As<int>());
  } else if (v.Is<float>()) {
    store.push_back(v.As<float>());
  } else if (v.Is<double>()) {
    store.push_back(v.As<double>());
  } else if (v.Is<bool>()) {
    store.push_back(v.As<bool>() ? "True" : "False");
  } else if (v.Is<std::string>()) {
    store.push_back(v.AsString());
  } else {
    store.push_back("");
  }
}

}  // namespace

std::string RefLanguage::GetValueParam(std::string_view _key, std::span<const MsgValue> _obj) {
  const std::string pattern = GetValue(_key);
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const MsgValue& v : _obj) PushArg(store, v);
  try {
    return fmt::vformat(pattern, store);
  } catch (const fmt::format_error& e) {
    // A translator's typo must not take the game down: the key still tells what was meant.
    gf::log::Warn("RefLanguage key:{0}: the text \"{1}\" does not fit its {2} arguments ({3})", _key,
                  pattern, _obj.size(), e.what());
    return std::string(_key);
  }
}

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
