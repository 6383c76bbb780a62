/*
 * Holds the balance as a double and converts it to and from decimal text. The constructor parses
 * the saved text, SetGold rounds, marks the wallet unsaved and announces the change, and Save
 * writes only a marked wallet. From 10^15 up the text keeps 15 significant digits, so a reloaded
 * balance can differ slightly from the one in memory.
 */
#include "economy/CurrencyInfo.h"

#include "frame/SystemSend.h"
#include "persistence/DamagedRecord.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// Half to even, the default rounding mode; adding 0.0 turns -0 into 0.
double RoundWhole(double value) { return std::nearbyint(value) + 0.0; }

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

CurrencyInfo::CurrencyInfo(int32_t worldID) : worldID(worldID) {
  const std::string key = GoldKey();
  const std::string stored = LocalSave::GetString(key, "0");
  double parsed = 0.0;
  // On failure parsed is 0, and unsaved_ stays false, so Save leaves the damaged text alone.
  if (!ParseGold(stored, parsed)) KeepDamagedRecord(key, "no amount", "the balance reads as 0");
  // A stored fraction is made whole here too: "12.5" loads as 12.
  m_gold = RoundWhole(parsed);
}

void CurrencyInfo::SetGold(double value) {
  // Checked before anything changes, so a sum that overflows to infinity in AddCoin keeps the old
  // balance and sends no message.
  if (!std::isfinite(value)) {
    gf::log::Error("World {0}: refused to set the balance to {1}; it stays {2}", worldID, value,
                   m_gold);
    return;
  }
  const double old = m_gold;
  m_gold = RoundWhole(value);
  unsaved_ = true;
  // The change is taken between rounded balances: from 10, setting 12.6 sends [3, 13].
  SystemSend::SendMsg(SystemSendType::GoldChange, MsgArgs{m_gold - old, m_gold});
}

void CurrencyInfo::Save() {
  if (!unsaved_) return;
  unsaved_ = false;
  FormatGold(m_gold, text_);
  LocalSave::SetString(GoldKey(), text_);
}

std::string CurrencyInfo::GoldKey() const { return fmt::format(fmt::runtime(GOLD), worldID); }

std::string CurrencyInfo::FormatGold(double value) {
  std::string digits;
  FormatGold(value, digits);
  return digits;
}

void CurrencyInfo::FormatGold(double value, std::string& digits) {
  digits.clear();
  // Below 10^15 a whole double has at most 15 digits and is written exactly.
  if (std::fabs(value) < 1e15) {
    fmt::format_to(std::back_inserter(digits), "{:.0f}", RoundWhole(value));
    return;
  }
  // "d.dddddddddddddde+XX": 15 significant digits, then zeros up to the exponent.
  char sci[32];
  // One byte is held back for the terminator that strchr and atoi rely on.
  const auto written = fmt::format_to_n(sci, sizeof sci - 1, "{:.14e}", value);
  *written.out = '\0';
  const bool negative = sci[0] == '-';
  const char* mantissa = sci + (negative ? 1 : 0);
  const char* e = std::strchr(mantissa, 'e');
  const int exponent = std::atoi(e + 1);
  if (negative) digits.push_back('-');
  digits.push_back(mantissa[0]);
  digits.append(mantissa + 2, e);
  // For 1.234e20 the exponent is 20, so 21 digits are due; 15 are already written and 6 zeros
  // follow. The exponent is at least 15 on this path, so the subtraction cannot wrap.
  digits.append(static_cast<size_t>(exponent + 1) - static_cast<size_t>(e - mantissa - 1), '0');
}

bool CurrencyInfo::ParseGold(std::string_view text, double& out) {
  text = Trim(text);
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) {
    out = 0.0;  // an empty value is a balance never written
    return true;
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12abc" fails; from_chars also reads "inf" and "nan", which
  // isfinite turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    out = 0.0;
    return false;
  }
  out = value;
  return true;
}
