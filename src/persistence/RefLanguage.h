// A text of the language table ("refdata/language"), keyed by Key. The key is the English
// text; the other columns hold its translations, named as the table's column heads.
#pragma once

#include "persistence/RefBase.h"

#include <array>
#include <span>
#include <utility>

class MsgValue;

class RefLanguage : public RefRow<RefLanguage, std::string> {
 public:
  static constexpr std::string_view kClassName = "RefLanguage";

  std::string Key, CN, DE, ES, FR, ID, IT, JA, KO, PT, RU, TH, TR, VI, ZH_TW;

  // Every column in table order, "Key" first.
  static constexpr std::array<std::pair<std::string_view, std::string RefLanguage::*>, 15>
      kColumns{{{"Key", &RefLanguage::Key},
                {"CN", &RefLanguage::CN},
                {"DE", &RefLanguage::DE},
                {"ES", &RefLanguage::ES},
                {"FR", &RefLanguage::FR},
                {"ID", &RefLanguage::ID},
                {"IT", &RefLanguage::IT},
                {"JA", &RefLanguage::JA},
                {"KO", &RefLanguage::KO},
                {"PT", &RefLanguage::PT},
                {"RU", &RefLanguage::RU},
                {"TH", &RefLanguage::TH},
                {"TR", &RefLanguage::TR},
                {"VI", &RefLanguage::VI},
                {"ZH_TW", &RefLanguage::ZH_TW}}};

  // The text of the column with that name ("Key", "CN", ... "ZH_TW"); empty for another name.
  const std::string& GetText(std::string_view column) const;

  // The text of key in the player's language (LanguageMgr.CurLang); the key itself when the
  // table has no text for it. Defined with the language manager.
  static std::string GetValue(std::string_view _key);
  // GetValue(_key) as a pattern with {0}, {1} ... placeholders filled from _obj; the key itself
  // (and a log line) when the translation is not a pattern those arguments fit.
  static std::string GetValueParam(std::string_view _key, std::span<const MsgValue> _obj);

  std::string_view GetFirstKeyName() const override { return "Key"; }
  bool LoadByLine(const TableRow& _value, int _line) override;
};
