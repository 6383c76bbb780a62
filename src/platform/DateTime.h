// Local dates and times as text in the en-US general form, month/day/year with a 12-hour clock:
// "3/7/2025 12:00:00 AM" (M/d/yyyy h:mm:ss tt). Saved dates use this form.
#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gf {

std::string FormatGeneralDateTime(const LocalDateTime& t);
// Nothing when the text is not exactly of that form or names no real date and time.
std::optional<LocalDateTime> ParseGeneralDateTime(std::string_view text);

// The same date at midnight.
LocalDateTime DateOf(const LocalDateTime& t);
// Whole days from `from` to `to`, counted toward zero (23 hours is 0 days, -25 hours is -1).
int64_t WholeDaysBetween(const LocalDateTime& from, const LocalDateTime& to);

}  // namespace gf
