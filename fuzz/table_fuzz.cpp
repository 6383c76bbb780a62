// The reference-table parser and the four row classes: the first byte picks the table, the rest
// is its text. Whatever the text, parsing and filling a cache must neither crash nor keep a row
// under two keys.
#include "FuzzCheck.h"
#include "persistence/D2TableMgr.h"
#include "persistence/RefLanguage.h"
#include "persistence/RefProp.h"
#include "persistence/RefShop.h"
#include "persistence/RefUnits.h"

#include <set>

namespace {

template <class R>
void Load(std::string_view text) {
  const ParsedTable table = D2TableMgr::LoadTableByText(R::TableName(), text, 2, 3);
  std::set<std::string_view> firstCells;
  for (const auto& [first, row] : table.rows) {
    fuzz::Check(firstCells.insert(first).second, "two parsed rows share a first cell");
  }
  RefCache<typename R::KeyType, R> cache;
  D2TableMgr::LoadByTable<R>(table, cache);
  fuzz::Check(cache.size() <= table.rows.size(), "more cached rows than parsed rows");
  fuzz::Check(R::lineValue == nullptr, "a row was left as the one being read");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0: Load<RefShop>(text); break;
    case 1: Load<RefUnits>(text); break;
    case 2: Load<RefProp>(text); break;
    default: Load<RefLanguage>(text); break;
  }
  return 0;
}
