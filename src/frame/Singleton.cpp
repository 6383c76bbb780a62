#include "frame/Singleton.h"

#include <vector>

namespace {
struct Entry {
  ISingleton* instance;
  void (*forget)();
};

std::vector<Entry>& Registry() {
  static std::vector<Entry> registry;
  return registry;
}
}  // namespace

void singleton_detail::Register(ISingleton* instance, void (*forget)()) {
  Registry().push_back({instance, forget});
}

void ResetAllSingletons() {
  auto& registry = Registry();
  while (!registry.empty()) {
    const Entry entry = registry.back();
    registry.pop_back();
    // Forget first, so a destructor that reaches for its own type gets a new instance, not itself.
    entry.forget();
    delete entry.instance;
  }
}
