/*
 * Turns each event into one JSON line and appends it, reopening the file per event so nothing
 * stays buffered between calls.
 */
#include "platform/publisher/JsonLinesAnalytics.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace gf {

void JsonLinesAnalytics::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // A new folder earns a new warning if it fails too.
  warned_ = false;
}

void JsonLinesAnalytics::SendCustomEvent(std::string_view name, std::span<const std::string> params) {
  if (folder_.empty()) {
    if (!warned_) log::Info("analytics: no save folder, events are not written");
    warned_ = true;
    return;
  }
  // The ordered type keeps time, event and params in this sequence; the plain one sorts keys.
  nlohmann::ordered_json line;
  line["time"] = GetClock().UtcSeconds();
  line["event"] = name;
  line["params"] = nlohmann::json::array();
  for (const std::string& p : params) line["params"].push_back(p);
  const std::filesystem::path path = folder_ / FileName;
  std::ofstream out(path, std::ios::app | std::ios::binary);
  // Invalid UTF-8 is replaced, as dump would otherwise throw.
  if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out && !warned_) {
    log::Warn("analytics: cannot write {0}; events are dropped", path.string());
    warned_ = true;
  }
}

}  // namespace gf
