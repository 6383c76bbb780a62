// The number display of ToolMgr. Texts are built digit by digit from the shortest decimal form
// of the value, so the process locale never shows through, and halves round away from zero.
#include "frame/ToolMgr.h"

#include "persistence/RefUnits.h"
#include "platform/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// num with exactly decimals digits after the dot ("#0", "#0.0", "#0.00"); no grouping.
std::string FormatFixed(double num, int decimals) {
  if (std::isnan(num)) return "NaN";
  if (std::isinf(num)) return num > 0 ? "∞" : "-∞";
  char buf[400];  // the longest fixed form of a double is about 330 characters
  const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(num), std::chars_format::fixed);
  const std::string_view text(buf, static_cast<size_t>(result.ptr - buf));
  const size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view frac = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  const auto kept = static_cast<size_t>(decimals);

  std::string digits(whole);
  digits.append(frac.substr(0, kept));
  digits.append(kept - std::min(kept, frac.size()), '0');
  if (frac.size() > kept && frac[kept] >= '5') {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) digits.insert(digits.begin(), '1');
    else ++digits[i - 1];
  }

  std::string out;
  if (num < 0 && digits.find_first_not_of('0') != std::string::npos) out += '-';
  out.append(digits, 0, digits.size() - kept);
  if (kept > 0) {
    out += '.';
    out.append(digits, digits.size() - kept, kept);
  }
  return out;
}

// Drops trailing zeros, then a trailing dot, keeping at least one character.
std::string TrimZeros(std::string text) {
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (text.size() > 1 && text.back() == '.') text.pop_back();
  return text;
}

// Divides num by 1000 until it is below limit; the number of divisions is the unit number.
int DivideBelow(double& num, double limit) {
  int units = 0;
  while (num >= limit && std::isfinite(num)) {
    num /= 1000.0;
    ++units;
  }
  return units;
}

// The first digit after the dot.
int FirstDecimal(double num) { return static_cast<int>((num - std::floor(num)) * 10.0); }

// The shared form of ACNum (maxDecimals 1) and ACNum2Float (maxDecimals 2).
std::string ShortForm(ToolMgr& tool, double num, bool getFloat, int unitCount, int maxDecimals) {
  const double limit = std::pow(10.0, unitCount);
  if (!(num >= limit)) {
    std::string text = FormatFixed(num, getFloat ? maxDecimals : 0);
    // The two-decimal form drops trailing zeros at every size: a price of 1.00 reads 1.
    return getFloat && maxDecimals == 2 ? TrimZeros(std::move(text)) : text;
  }
  const int units = DivideBelow(num, limit);
  const int decimals = num < 100 ? maxDecimals : FirstDecimal(num) == 0 ? 0 : 1;
  std::string text = FormatFixed(num, decimals);
  if (decimals > 0) text = TrimZeros(std::move(text));
  return text + tool.GetUnit(units);
}

}  // namespace

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) {
  return ShortForm(*this, num, getFloat, unitCount, 1);
}

std::string ToolMgr::ACNum2Float(double num, bool getFloat, int unitCount) {
  return ShortForm(*this, num, getFloat, unitCount, 2);
}

std::string ToolMgr::ACNumToRound(double num, int unitCount) {
  const int units = DivideBelow(num, std::pow(10.0, unitCount));
  return FormatFixed(num, 0) + GetUnit(units);
}

std::string ToolMgr::GetUnit(int Units) {
  // Unit n is row n − 1, usable only below the row count: the last row is never shown.
  if (Units <= 0 || static_cast<size_t>(Units) >= RefUnits::cacheMap.size()) return {};
  const RefUnits* row = RefUnits::GetRef(Units - 1);
  return row != nullptr ? row->Part : std::string();
}
