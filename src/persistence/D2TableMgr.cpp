/*
 * Turns tab-separated text into rows of named cells and converts single cells to numbers.
 * LoadTable passes an asset's name and text to LoadTableByText, which walks the text line by line,
 * takes the column names from the field line and pairs them with the cells of each later content
 * line. The row templates in the header then use ParseInt and ParseFloat on those cells. Nothing
 * is shared between calls.
 */
#include "persistence/D2TableMgr.h"

#include <charconv>
#include <cmath>
#include <set>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kWhiteSpace) - first + 1);
}

// There is at least one part, even for an empty line, so cells[0] exists. Empty cells keep their
// position: "a\t\tb" gives "a", "", "b".
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
    parts.push_back(line.substr(start, tab - start));
  }
  parts.push_back(line.substr(start));
  return parts;
}

// from_chars takes no leading plus sign.
std::string_view WithoutPlus(std::string_view text) {
  // "+-5" keeps its plus and so fails to parse, instead of being read as -5.
  return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}

}  // namespace

ParsedTable D2TableMgr::LoadTable(const TextAsset* tableText, int fieldLine, int contentLine) {
  if (tableText == nullptr) return {};
  return LoadTableByText(tableText->name, tableText->text, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText,
                                        int fieldLine, int contentLine) {
  ParsedTable table;
  std::vector<std::string> fields;
  bool haveFields = false;
  std::set<std::string, std::less<>> firstCells;
  int number = 0;
  size_t start = 0;
  // With <=, a last line without a line feed is still read; after a final line feed this gives one
  // empty line, which is skipped.
  while (start <= tableText.size()) {
    size_t end = tableText.find('\n', start);
    if (end == std::string_view::npos) end = tableText.size();
    std::string_view line = tableText.substr(start, end - start);
    start = end + 1;
    // A CR-LF line end is a line end, so "\r" alone is an empty line like "".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    ++number;
    // Tested after counting, so a blank line of spaces still moves the later line numbers. One
    // standing at fieldLine leaves the table without column names.
    if (Trim(line).empty()) continue;
    if (number == fieldLine) {
      for (std::string_view name : SplitTabs(line)) fields.emplace_back(Trim(name));
      haveFields = true;
      continue;
    }
    if (number < contentLine) continue;
    if (!haveFields) {
      gf::log::Error("ParseTable fieldCnt null(fieldLine: {0}), name: {1}", fieldLine, tableName);
      return table;
    }
    const std::vector<std::string_view> cells = SplitTabs(line);
    // A line without tabs counts as blank unless the table has only one column.
    if (cells.size() <= 1 && fields.size() > 1) {
      gf::log::Warn("这是一个空行,表:{0} , 行:{1}", tableName, number);
      continue;
    }
    std::string firstCell(cells[0]);
    // The first row with a key wins here. The comparison is untrimmed, so "7" and "7 " both pass.
    if (firstCells.find(firstCell) != firstCells.end()) {
      gf::log::Error("An item with the same key has already been added. table: {0}, key: {1}, "
                     "line: {2}",
                     tableName, firstCell, number);
      continue;
    }
    firstCells.insert(firstCell);
    TableRow row;
    for (size_t i = 0; i < fields.size(); ++i) {
      // A short row is padded with empty cells, and cells beyond the last column name are dropped.
      row.emplace(fields[i], i < cells.size() ? std::string(Trim(cells[i])) : std::string());
    }
    table.rows.emplace_back(std::move(firstCell), std::move(row));
  }
  return table;
}

std::optional<int32_t> D2TableMgr::ParseInt(std::string_view text) {
  text = WithoutPlus(text);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used: "12a" stops at the "a" and gives nothing, as does "3000000000",
  // which overflows int32_t.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<float> D2TableMgr::ParseFloat(std::string_view text) {
  text = WithoutPlus(text);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", so the value must be finite as well.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}
