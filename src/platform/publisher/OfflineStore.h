// The purchase layer when no store is there: it keeps the product records and answers every
// purchase with a failure. In the sandbox it is available and every purchase succeeds at once.
#pragma once

#include "platform/publisher/PurchaseService.h"

namespace gf {

class OfflineStore : public PurchaseService {
 public:
  explicit OfflineStore(bool sandbox) : sandbox_(sandbox) {}

  void Init(std::vector<IAPData> products) override;
  bool IsAvailable() const override { return sandbox_; }
  void Purchase(std::string_view productId) override;
  void RestorePurchase() override;
  std::optional<IAPData> GetIAPData(std::string_view productId) const override;
  const std::vector<IAPData>& GetIAPList() const override { return products_; }

 private:
  const IAPData* Find(std::string_view productId) const;
  void Fail(const std::string& reason) const;

  bool sandbox_;
  std::vector<IAPData> products_;
};

}  // namespace gf
