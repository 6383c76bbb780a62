/*
 * Runs each row class through the same steps: read the text, parse it, then refill the class's
 * static cache.
 */
#include "persistence/RefDataMgr.h"

#include "persistence/D2TableMgr.h"
#include "persistence/LocalAssetMgr.h"
#include "persistence/RefLanguage.h"
#include "persistence/RefProp.h"
#include "persistence/RefShop.h"
#include "persistence/RefUnits.h"
#include "platform/Log.h"

void RefDataMgr::InitBasic() {
  LoadGeneric<RefShop>();
  LoadGeneric<RefUnits>();
  LoadGeneric<RefProp>();
  LoadGeneric<RefLanguage>();
}

template <class R>
void RefDataMgr::LoadGeneric() {
  ++pendings_;
  const std::string name = R::TableName();
  gf::log::Info("LoadTable:<{0}> start ...", name);
  ParsedTable table;
  // The callback has filled table by the time this call returns; a missing file leaves it empty,
  // and so the cache too.
  LocalAssetMgr::Instance().Load_RefData(
      name, [&table](const TextAsset* text) { table = D2TableMgr::LoadTable(text, 2, 3); });
  R::cacheMap.clear();  // a second load replaces the table
  if (D2TableMgr::LoadByTable<R>(table, R::cacheMap)) --pendings_;
}
