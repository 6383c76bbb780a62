// The one place the game reaches the publisher's SDK: adverts, purchases, analytics and the
// rating prompt. Until a real layer is installed the offline one serves: no advert is ever
// ready, the store is not available, analytics events are appended as JSON lines to
// "analytics.jsonl" in the save folder, and rating requests are logged. The sandbox modes
// make that layer answer like a live one, for testing: rewarded adverts complete at once and
// interstitials show a short placeholder (sandboxAds), purchases succeed at once (sandboxStore).
#pragma once

#include "platform/publisher/AdService.h"
#include "platform/publisher/AnalyticsService.h"
#include "platform/publisher/PurchaseService.h"
#include "platform/publisher/RatingService.h"

#include <filesystem>

namespace gf::publisher {

struct Options {
  bool sandboxAds = false;
  bool sandboxStore = false;
};

// Replaces every service with the offline layer in these modes; subscriptions start empty.
void Configure(const Options& options);
// Where analytics events are written; empty: they are dropped (with one log line).
void SetSaveFolder(std::filesystem::path folder);

AdService& Ads();
PurchaseService& Purchases();
AnalyticsService& Analytics();
RatingService& Rating();

}  // namespace gf::publisher
