// The publisher's analytics layer: custom events, each a name and an ordered list of
// parameters, plus the level-progress event of the publisher's SDK.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace gf {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void SendCustomEvent(std::string_view name, std::span<const std::string> params) = 0;
  virtual void LevelTotalEvent() = 0;
};

}  // namespace gf
