/*
 * Formats and parses date texts such as "3/7/2025 9:30:00 AM" and counts days between local times.
 * The arithmetic takes each day as 86400 seconds and knows no time zone or clock change, so two
 * midnights are a whole number of days apart.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <cctype>

namespace gf {
namespace {

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must be 1 to 12; the parser tests the month before it calls this.
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day at the end. 1970-01-01 becomes year
  // 1969, era 4, year of era 369 and day 306; that makes 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  // Rounds down for negative years too, where plain division would round toward zero.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t SecondsOf(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// Reads between minDigits and maxDigits decimal digits at text[pos].
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& out) {
  size_t n = 0;
  out = 0;
  // The cast matters because isdigit is undefined for negative char values.
  while (pos < text.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    out = out * 10 + (text[pos++] - '0');
    ++n;
  }
  return n >= minDigits;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::string FormatGeneralDateTime(const LocalDateTime& t) {
  // Hour 0 is shown as 12 AM and hour 13 as 1 PM.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", t.month, t.day, t.year, hour12, t.minute,
                     t.second, t.hour < 12 ? "AM" : "PM");
}

std::optional<LocalDateTime> ParseGeneralDateTime(std::string_view text) {
  LocalDateTime t;
  int hour12 = 0;
  size_t pos = 0;
  // Each read moves pos on, so the order is that of the text and the first mismatch ends the
  // chain.
  const bool shaped = ReadNumber(text, pos, 1, 2, t.month) && Expect(text, pos, '/') &&
                      ReadNumber(text, pos, 1, 2, t.day) && Expect(text, pos, '/') &&
                      ReadNumber(text, pos, 4, 4, t.year) && Expect(text, pos, ' ') &&
                      ReadNumber(text, pos, 1, 2, hour12) && Expect(text, pos, ':') &&
                      ReadNumber(text, pos, 2, 2, t.minute) && Expect(text, pos, ':') &&
                      ReadNumber(text, pos, 2, 2, t.second) && Expect(text, pos, ' ');
  if (!shaped) return std::nullopt;
  // The whole rest is compared, so trailing text is refused.
  const std::string_view meridiem = text.substr(pos);
  if (meridiem != "AM" && meridiem != "PM") return std::nullopt;
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || hour12 < 1 || hour12 > 12 || t.minute > 59 ||
      t.second > 59) {
    return std::nullopt;
  }
  // 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
  t.hour = hour12 % 12 + (meridiem == "PM" ? 12 : 0);
  return t;
}

LocalDateTime DateOf(const LocalDateTime& t) { return {t.year, t.month, t.day, 0, 0, 0}; }

int64_t WholeDaysBetween(const LocalDateTime& from, const LocalDateTime& to) {
  // Noon to 11:00 the next day is 0 days; for calendar days, pass both through DateOf first.
  return (SecondsOf(to) - SecondsOf(from)) / 86400;  // C++ division truncates toward zero
}

}  // namespace gf
