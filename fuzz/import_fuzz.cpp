// "save import" on a store in memory: a document is either refused with a reason and changes
// nothing, or taken whole, and then what export prints imports again to the same store.
#include "FuzzCheck.h"
#include "platform/KeyValueStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  gf::KeyValueStore store;
  store.OpenInMemory();
  store.Set("kept", 7);
  std::string error;
  if (!store.Import(doc, error)) {
    fuzz::Check(!error.empty(), "a refused import gives no reason");
    fuzz::Check(store.GetInt("kept") == 7, "a refused import changed the store");
    return 0;
  }
  const nlohmann::ordered_json exported = store.Export();
  const std::string printed = exported.dump(2);  // what "save export" prints
  gf::KeyValueStore again;
  again.OpenInMemory();
  fuzz::Check(again.Import(nlohmann::json::parse(printed), error), "an export does not import");
  fuzz::Check(again.Export() == exported, "an export imports to another store");
  return 0;
}
