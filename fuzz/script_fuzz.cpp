// The input-script parser: any text either parses into commands in order of time or names the
// faulty line; nothing crashes.
#include "FuzzCheck.h"
#include "platform/InputScript.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  // The name passed here comes back as the prefix of the error text, which the check on a refused
  // script relies on.
  const auto script = gf::InputScript::Parse(fuzz::Text(data, size), "fuzz", error);
  if (!script) {
    fuzz::Check(error.rfind("fuzz:", 0) == 0, "a refused script names no line");
    return 0;
  }
  const auto& commands = script->commands();
  // The comparison is strict, so commands that share a time pass in either order.
  fuzz::Check(std::is_sorted(commands.begin(), commands.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; }),
              "commands out of time order");
  for (const gf::ScriptCommand& c : commands) {
    // Finiteness is tested apart from the sign because infinity would pass the >= 0 test; NaN
    // fails both.
    fuzz::Check(std::isfinite(c.time) && c.time >= 0.0, "a command at no valid time");
    fuzz::Check(std::isfinite(c.duration) && c.duration >= 0.0, "a drag of no valid duration");
    // Only finiteness is asked of the points; coordinates that are negative or very large are
    // accepted.
    fuzz::Check(std::isfinite(c.from.point.x) && std::isfinite(c.from.point.y) &&
                    std::isfinite(c.to.point.x) && std::isfinite(c.to.point.y),
                "a screen point off every screen");
  }
  return 0;
}
