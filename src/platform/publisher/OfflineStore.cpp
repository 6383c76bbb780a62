/*
 * Keeps the product list in memory and answers through the subscriber's events, synchronously,
 * before the call returns. The sandbox flag decides between granting and refusing; events without
 * a listener are skipped.
 */
#include "platform/publisher/OfflineStore.h"

#include "platform/Log.h"

#include <fmt/format.h>

namespace gf {

void OfflineStore::Init(std::vector<IAPData> products) {
  products_ = std::move(products);
  // The records are kept even offline, so lookups still work, but desc stays as given and no state
  // change is reported.
  if (!sandbox_) return;
  // The sandbox answers like a store: its own price texts, then the state change.
  for (IAPData& record : products_) record.desc = fmt::format("US${0:.2f}", record.defaultPrice);
  if (events().stateChanged) events().stateChanged();
}

void OfflineStore::Purchase(std::string_view productId) {
  if (!sandbox_) {
    log::Info("purchase {0}: the store is not available", productId);
    Fail("Store not available");
    return;
  }
  const IAPData* record = Find(productId);
  if (record == nullptr) {
    log::Warn("purchase {0}: no such product", productId);
    Fail("Unknown product");
    return;
  }
  log::Info("sandbox purchase {0}: granted", productId);
  const IAPData granted = *record;  // a listener may re-initialise the list
  // The reward is handed out before success is announced, so a success listener finds it already
  // delivered.
  if (events().rewardUser) events().rewardUser(granted, 1);
  if (events().success) events().success(granted.id, 1);
}

void OfflineStore::RestorePurchase() {
  if (events().restoreResult) events().restoreResult(sandbox_);
}

std::optional<IAPData> OfflineStore::GetIAPData(std::string_view productId) const {
  const IAPData* record = Find(productId);
  if (record == nullptr) return std::nullopt;
  return *record;
}

// The pointer refers into products_ and is valid only until Init replaces the list, which is why
// GetIAPData returns a copy.
const IAPData* OfflineStore::Find(std::string_view productId) const {
  for (const IAPData& record : products_) {
    if (record.id == productId) return &record;
  }
  return nullptr;
}

void OfflineStore::Fail(const std::string& reason) const {
  if (events().failed) events().failed(reason);
}

}  // namespace gf
