/*
 * Loads a language row and finds its texts by column name, both by walking kColumns, so an entry
 * added there serves both.
 */
#include "persistence/RefLanguage.h"

const std::string& RefLanguage::GetText(std::string_view column) const {
  static const std::string kNone;
  for (const auto& [name, member] : kColumns) {
    if (name == column) return this->*member;
  }
  return kNone;
}

bool RefLanguage::LoadByLine(const TableRow& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  for (const auto& [name, member] : kColumns) this->*member = GetString(name);
  return true;
}
