#include "economy/CurrencyInfo.h"

#include "frame/SystemSend.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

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
  if (!ParseGold(stored, parsed)) {
    gf::log::Error("{0} holds \"{1}\", which is no amount; the balance reads as 0", key, stored);
  }
  m_gold = RoundWhole(parsed);
}

void CurrencyInfo::SetGold(double value) {
  if (!std::isfinite(value)) {
    gf::log::Error("World {0}: refused to set the balance to {1}; it stays {2}", worldID, value,
                   m_gold);
    return;
  }
  const double old = m_gold;
  m_gold = RoundWhole(value);
  unsaved_ = true;
  SystemSend::SendMsg(SystemSendType::GoldChange, MsgArgs{m_gold - old, m_gold});
}

void CurrencyInfo::Save() {
  if (!unsaved_) return;
  unsaved_ = false;
  LocalSave::SetString(GoldKey(), FormatGold(m_gold));
}

std::string CurrencyInfo::GoldKey() const { return fmt::format(fmt::runtime(GOLD), worldID); }

std::string CurrencyInfo::FormatGold(double value) {
  // Below 10^15 a whole double has at most 15 digits and is written exactly.
  if (std::fabs(value) < 1e15) return fmt::format("{:.0f}", RoundWhole(value));
  // "d.dddddddddddddde+XX": 15 significant digits, then zeros up to the exponent.
  const std::string sci = fmt::format("{:.14e}", value);
  const bool negative = sci.front() == '-';
  const size_t start = negative ? 1 : 0;
  const size_t ePos = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + ePos + 1);
  std::string digits = sci.substr(start, 1) + sci.substr(start + 2, ePos - start - 2);
  digits.append(static_cast<size_t>(exponent + 1) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

bool CurrencyInfo::ParseGold(std::string_view text, double& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) {
    out = 0.0;  // an empty value is a balance never written
    return true;
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    out = 0.0;
    return false;
  }
  out = value;
  return true;
}
