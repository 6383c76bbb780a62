// The wall clock: the local date and time and UTC seconds. Tests replace it with a fake.
#pragma once

#include <cstdint>
#include <memory>

namespace gf {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
  virtual int64_t UtcSeconds() const = 0;
};

const Clock& GetClock();
// nullptr restores the system clock.
void SetClock(std::unique_ptr<Clock> clock);

// A clock that tells what it is set to; for tests.
class FakeClock : public Clock {
 public:
  LocalDateTime now;
  int64_t utcSeconds = 0;
  LocalDateTime Now() const override { return now; }
  int64_t UtcSeconds() const override { return utcSeconds; }
};

// A clock stopped at utcSeconds, its local time told in UTC so that replays do not depend on the
// machine's time zone.
std::unique_ptr<FakeClock> StoppedClock(int64_t utcSeconds);

}  // namespace gf
