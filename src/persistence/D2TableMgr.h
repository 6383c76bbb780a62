// The reference-table parser. A table is tab-separated text: line 1 a free description, the
// field line the column names, rows from the content line on (every caller passes 2 and 3).
// Completely empty lines are not counted; white-space-only lines are skipped but counted. Each
// parsed row is then turned into a row object of a RefBase subclass and kept in its cacheMap.
#pragma once

#include "persistence/RefCache.h"
#include "persistence/TextAsset.h"
#include "platform/Log.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Column name to trimmed cell text.
using TableRow = std::map<std::string, std::string, std::less<>>;

// Rows by their untrimmed first cell, in file order.
struct ParsedTable {
  std::vector<std::pair<std::string, TableRow>> rows;
};

class D2TableMgr {
 public:
  // An absent resource (nullptr) gives an empty table.
  static ParsedTable LoadTable(const TextAsset* tableText, int fieldLine, int contentLine);
  // tableName is used only in messages.
  static ParsedTable LoadTableByText(std::string_view tableName, std::string_view tableText,
                                     int fieldLine, int contentLine);

  // Fills R's cache from a parsed table: a row that fails is reported and left out, a later row
  // with an existing key replaces the earlier one. Always true.
  template <class R>
  static bool LoadByTable(const ParsedTable& _table,
                          RefCache<typename R::KeyType, R>& tableInfo);
  // One row object with its key, or nothing when the row fails (reported).
  template <class R>
  static std::optional<std::pair<typename R::KeyType, R>> LoadGenericLineBySelf(
      const TableRow& _value, int _line);

  // A whole cell as a number; nothing when it is empty or does not parse.
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
};

template <class R>
std::optional<std::pair<typename R::KeyType, R>> D2TableMgr::LoadGenericLineBySelf(
    const TableRow& _value, int _line) {
  using Key = typename R::KeyType;
  R row;
  const auto keyCell = _value.find(row.GetFirstKeyName());
  if (keyCell == _value.end()) {
    gf::log::Error("{0}: the key column {1} is missing", R::kClassName, row.GetFirstKeyName());
    return std::nullopt;
  }
  Key key{};
  if constexpr (std::is_same_v<Key, std::string>) {
    key = keyCell->second;
  } else {
    key = ParseInt(keyCell->second).value_or(0);
  }
  const bool loaded = row.LoadByLine(_value, _line);
  R::lineValue = nullptr;
  if (!loaded) return std::nullopt;
  return std::pair<Key, R>(std::move(key), std::move(row));
}

template <class R>
bool D2TableMgr::LoadByTable(const ParsedTable& _table,
                             RefCache<typename R::KeyType, R>& tableInfo) {
  int ordinal = 3;
  for (const auto& entry : _table.rows) {
    if (auto made = LoadGenericLineBySelf<R>(entry.second, ordinal)) {
      tableInfo.Put(std::move(made->first), std::move(made->second));
    } else {
      gf::log::Error("{0}表第{1}行解析错误 字段填写错误或是枚举不存在或是存在空行", R::TableName(),
                     ordinal);
    }
    ++ordinal;
  }
  gf::log::Info("LoadTable:<{0}> end !!! cnt:{1}", R::TableName(), tableInfo.size());
  return true;
}
