/*
 * Reads typed fields out of the row that LoadByLine makes current. The readers all go through
 * Cell, which looks in the static lineValue, so one row is loaded at a time, and D2TableMgr resets
 * the pointer after each row.
 */
#include "persistence/RefBase.h"

const TableRow* RefBase::lineValue = nullptr;

bool RefBase::LoadByLine(const TableRow& _value, int _line) {
  // Only the address is kept, so the row must outlive the reads.
  lineValue = &_value;
  line = _line;
  return true;
}

const std::string* RefBase::Cell(std::string_view key) const {
  if (lineValue != nullptr) {
    const auto it = lineValue->find(key);
    if (it != lineValue->end()) return &it->second;
  }
  // Also reached when a reader is called after loading, as lineValue is null by then.
  ReportCell(key, "");
  return nullptr;
}

void RefBase::ReportCell(std::string_view column, std::string_view text) const {
  gf::log::Error("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}", ClassName(), line, column, text);
}

int RefBase::GetInt(std::string_view key) const {
  const std::string* cell = Cell(key);
  return cell != nullptr ? D2TableMgr::ParseInt(*cell).value_or(0) : 0;
}

float RefBase::GetFloat(std::string_view key) const {
  const std::string* cell = Cell(key);
  return cell != nullptr ? D2TableMgr::ParseFloat(*cell).value_or(0.0f) : 0.0f;
}

bool RefBase::GetBool(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (cell == nullptr || cell->empty()) return false;
  if (gf::EqualsIgnoreCase(*cell, "True")) return true;
  // A cell such as "1" or "yes" is reported and still gives false.
  if (!gf::EqualsIgnoreCase(*cell, "False")) ReportCell(key, *cell);
  return false;
}

std::string RefBase::GetString(std::string_view key) const {
  const std::string* cell = Cell(key);
  return cell != nullptr ? *cell : std::string();
}
