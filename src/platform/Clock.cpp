/*
 * Supplies the current clock through one replaceable pointer, which starts as the system clock.
 * SetClock destroys the previous clock, so a reference from GetClock must not be kept across it.
 */
#include "platform/Clock.h"

#include <ctime>

namespace gf {
namespace {

class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: 125 and 2 mean March 2025.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
  int64_t UtcSeconds() const override { return static_cast<int64_t>(std::time(nullptr)); }
};

std::unique_ptr<Clock>& Current() {
  // Created on first use, so it also works during static initialisation.
  static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  return clock;
}

}  // namespace

const Clock& GetClock() { return *Current(); }

std::unique_ptr<FakeClock> StoppedClock(int64_t utcSeconds) {
  auto clock = std::make_unique<FakeClock>();
  const auto t = static_cast<std::time_t>(utcSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  clock->now = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  clock->utcSeconds = utcSeconds;
  return clock;
}

void SetClock(std::unique_ptr<Clock> clock) {
  Current() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

}  // namespace gf
