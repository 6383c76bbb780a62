// Analytics without a service: each event is appended to "analytics.jsonl" in the save folder
// as one JSON object a line, {"time": UTC seconds, "event": name, "params": [...]}, so a play
// session's telemetry can be read back with any JSON tool.
#pragma once

#include "platform/publisher/AnalyticsService.h"

#include <filesystem>

namespace gf {

class JsonLinesAnalytics : public AnalyticsService {
 public:
  static constexpr const char* FileName = "analytics.jsonl";

  // Empty: events are dropped.
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }

  void SendCustomEvent(std::string_view name, std::span<const std::string> params) override;
  void LevelTotalEvent() override { SendCustomEvent("LevelTotalEvent", {}); }

 private:
  std::filesystem::path folder_;
  bool warned_ = false;  // one line about a missing or unwritable file, not one per event
};

}  // namespace gf
