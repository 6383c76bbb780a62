#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace gf::log {
namespace {

Level gLevel = Level::Info;
ScopedCapture* gCapture = nullptr;

spdlog::logger& Logger() {
  // stderr, so that "save export" can print clean JSON on stdout. Never destroyed and outside
  // spdlog's registry, so that a destructor running at exit can still log; one thread only, so
  // the sink needs no lock (a static one would be gone by then too).
  static spdlog::logger* logger = [] {
    auto* l = new spdlog::logger("gearfall", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::trace);
    return l;
  }();
  return *logger;
}

}  // namespace

void SetLevel(Level level) { gLevel = level; }
Level GetLevel() { return gLevel; }
bool Wanted(Level level) { return gCapture != nullptr || level >= gLevel; }

bool ParseLevel(std::string_view text, Level& out) {
  static constexpr std::pair<std::string_view, Level> kNames[] = {
      {"info", Level::Info}, {"warn", Level::Warn}, {"error", Level::Error}, {"off", Level::Off}};
  for (const auto& [name, level] : kNames) {
    if (name == text) {
      out = level;
      return true;
    }
  }
  return false;
}

void Write(Level level, std::string_view text) {
  if (gCapture != nullptr) gCapture->lines_.push_back({level, std::string(text)});
  if (level < gLevel) return;
  switch (level) {
    case Level::Info: Logger().info("{}", text); break;
    case Level::Warn: Logger().warn("{}", text); break;
    case Level::Error: Logger().error("{}", text); break;
    case Level::Off: break;
  }
}

ScopedCapture::ScopedCapture() : previous_(gCapture) { gCapture = this; }
ScopedCapture::~ScopedCapture() { gCapture = previous_; }

bool ScopedCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int ScopedCapture::Count(std::string_view text) const {
  int n = 0;
  for (const Line& line : lines_) {
    if (line.text.find(text) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace gf::log
