// Logging at information, warning and error level. Texts are UTF-8 and use fmt's "{0}" patterns,
// so the game's messages can be written exactly as they stand.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gf::log {

enum class Level { Info = 0, Warn = 1, Error = 2, Off = 3 };

void SetLevel(Level level);
Level GetLevel();
// Accepts "info", "warn", "error", "off"; false for anything else.
bool ParseLevel(std::string_view text, Level& out);

void Write(Level level, std::string_view text);
// Whether a line at level would be shown or captured: the others are not even formatted, so that
// a quiet run spends no time or heap on them.
bool Wanted(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  if (Wanted(Level::Info)) Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> pattern, Args&&... args) {
  if (Wanted(Level::Warn)) Write(Level::Warn, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  if (Wanted(Level::Error)) Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

struct Line {
  Level level;
  std::string text;
};

// Collects every line written while it lives (whatever the level filter), for tests.
class ScopedCapture {
 public:
  ScopedCapture();
  ~ScopedCapture();
  ScopedCapture(const ScopedCapture&) = delete;
  ScopedCapture& operator=(const ScopedCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;

 private:
  friend void Write(Level level, std::string_view text);
  std::vector<Line> lines_;
  ScopedCapture* previous_;
};

}  // namespace gf::log
