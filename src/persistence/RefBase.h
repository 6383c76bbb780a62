// One row of a reference table as a typed object. A row class derives from RefRow<Self, Key>,
// names its key column (GetFirstKeyName) and reads its fields in LoadByLine with the readers
// below, which report a missing column or a bad cell and fall back to the empty value. Rows live
// in the class's static cacheMap, keyed by the key column, for the whole run.
#pragma once

#include "persistence/D2TableMgr.h"
#include "persistence/RefCache.h"
#include "platform/EnumNames.h"
#include "platform/Log.h"

#include <cctype>
#include <string>
#include <string_view>

class RefBase {
 public:
  virtual ~RefBase() = default;

  virtual std::string_view GetFirstKeyName() const { return "refbase"; }
  // Fills the fields from one row; false when the row cannot be used (already reported).
  // Overrides call this first: it makes _value the row the readers look at.
  virtual bool LoadByLine(const TableRow& _value, int _line);

  // The row being read; set during loading only.
  static const TableRow* lineValue;
  // The row's ordinal, counted from 3.
  int line = 0;

 protected:
  // The row class's name, for messages.
  virtual std::string_view ClassName() const { return "RefBase"; }

  // An empty or unparsable cell gives 0 silently.
  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  // "True" or "False" in any case; an empty cell is false; anything else is reported, false.
  bool GetBool(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  // The member named by the cell, ignoring case; empty or unknown (reported) gives value 0.
  template <class E>
  E GetEnum(std::string_view key) const;

  // The cell of column key, or nullptr (reported) when the row has no such column.
  const std::string* Cell(std::string_view key) const;
  void ReportCell(std::string_view column, std::string_view text) const;
};

template <class E>
E RefBase::GetEnum(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (cell == nullptr || cell->empty()) return E{};
  if (const auto value = gf::ParseEnumIgnoreCase<E>(*cell)) return *value;
  gf::log::Error("字段名{0}:填写错误 {1}枚举不存在{2}这个值, 将返回一个默认值", key,
                 gf::EnumNames<E>::typeName, *cell);
  return E{};
}

// The typed half of a row class: its cache, its lookup and its resource name.
template <class Self, class Key>
class RefRow : public RefBase {
 public:
  using KeyType = Key;

  static inline RefCache<Key, Self> cacheMap;

  // The row with that key; nullptr after an error line when there is none.
  template <class Q>
  static const Self* GetRef(const Q& key) {
    const Self* row = cacheMap.Find(key);
    if (row == nullptr) gf::log::Error("error {0} key:{1}", Self::kClassName, key);
    return row;
  }

  // The class name without "Ref", in lower case: "RefShop" loads "shop".
  static std::string TableName() {
    std::string name(Self::kClassName.substr(3));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }

 protected:
  std::string_view ClassName() const override { return Self::kClassName; }
};
