// The publisher's purchase layer: registers the game's products, buys and restores them, and
// reports the outcome through events on the main thread. Payment and receipts are its business.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

// One product as exchanged with the layer.
struct IAPData {
  std::string id;
  std::string productType;  // "Consumable", ...
  float defaultPrice = 0.0f;  // dollars
  std::string desc;           // display price; the layer fills in the store's localized one
  std::string rewardType;
  int rewardNum = 0;
  std::string iconStr;
};

struct PurchaseEvents {
  std::function<void()> stateChanged;
  std::function<void(const std::string& productId)> pending;
  std::function<void(const std::string& productId, int count)> success;
  std::function<void(const std::string& reason)> failed;
  std::function<void(const IAPData& record, int buyNum)> rewardUser;
  std::function<void(bool ok)> restoreResult;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  virtual void Init(std::vector<IAPData> products) = 0;
  virtual bool IsAvailable() const = 0;
  virtual void Purchase(std::string_view productId) = 0;
  virtual void RestorePurchase() = 0;
  virtual std::optional<IAPData> GetIAPData(std::string_view productId) const = 0;
  virtual const std::vector<IAPData>& GetIAPList() const = 0;

  // Replaces the game's subscription (there is one subscriber).
  void SetEvents(PurchaseEvents events) { events_ = std::move(events); }

 protected:
  const PurchaseEvents& events() const { return events_; }

 private:
  PurchaseEvents events_;
};

}  // namespace gf
