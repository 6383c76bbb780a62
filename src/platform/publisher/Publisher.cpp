/*
 * Holds the services in one function-local static and hands out references to them. The defaults
 * are offline, so the accessors work before Configure is called.
 */
#include "platform/publisher/Publisher.h"

#include "platform/Log.h"
#include "platform/publisher/JsonLinesAnalytics.h"
#include "platform/publisher/OfflineAds.h"
#include "platform/publisher/OfflineStore.h"

#include <memory>

namespace gf::publisher {

namespace {

class LoggedRating : public RatingService {
 public:
  void ShowRate() override { log::Info("rating prompt requested (no store prompt offline)"); }
};

struct Layer {
  std::unique_ptr<AdService> ads = std::make_unique<OfflineAds>(false);
  std::unique_ptr<PurchaseService> purchases = std::make_unique<OfflineStore>(false);
  JsonLinesAnalytics analytics;
  LoggedRating rating;
};

// Built on first use, so callers don't depend on the initialisation order of globals in other
// sources.
Layer& TheLayer() {
  static Layer layer;
  return layer;
}

}  // namespace

void Configure(const Options& options) {
  Layer& layer = TheLayer();
  // Assigning destroys the old service along with its subscription, so references obtained earlier
  // from Ads() or Purchases() dangle and events must be set again. Analytics and rating stay in
  // place, and the save folder is kept.
  layer.ads = std::make_unique<OfflineAds>(options.sandboxAds);
  layer.purchases = std::make_unique<OfflineStore>(options.sandboxStore);
  if (options.sandboxAds) log::Info("publisher: sandbox adverts");
  if (options.sandboxStore) log::Info("publisher: sandbox store");
}

void SetSaveFolder(std::filesystem::path folder) { TheLayer().analytics.SetFolder(std::move(folder)); }

AdService& Ads() { return *TheLayer().ads; }
PurchaseService& Purchases() { return *TheLayer().purchases; }
AnalyticsService& Analytics() { return TheLayer().analytics; }
RatingService& Rating() { return TheLayer().rating; }

}  // namespace gf::publisher
