/*
 * Builds the shared colour and vectors and evaluates the price, income and bonus curves. A priced
 * curve hands its argument, packed as a key, and a lambda to Remember, which runs the lambda only
 * the first time that key is seen. Equal keys occur in different curves, so each curve has a table
 * of its own.
 */
#include "gears/Constant.h"

#include "geometry/AreaTool.h"
#include "platform/Log.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace {

// "#RRGGBB" as an opaque colour.
glm::vec4 ParseColor(std::string_view hex) {
  // Takes the two hex digits at an offset: in "#E52132", offset 1 reads "E5", 229, which becomes
  // about 0.898.
  const auto channel = [&](size_t at) {
    return static_cast<float>(std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16)) /
           255.0f;
  };
  return {channel(1), channel(3), channel(5), 1.0f};
}

using Memo = std::unordered_map<int64_t, double>;

// Function-local tables, so that curves may be called from other files' static initialisers.
Memo& LogIncome() { static Memo m; return m; }
Memo& LogGearPrice() { static Memo m; return m; }
Memo& LogGearUpgradePrice() { static Memo m; return m; }
Memo& LogCylinerPrice() { static Memo m; return m; }
Memo& LogAreaUnlockPrice() { static Memo m; return m; }

// The result must depend on the key alone, because a stored value is returned without calling
// compute again.
template <class Compute>
double Remember(Memo& memo, int64_t key, Compute compute) {
  const auto it = memo.find(key);
  if (it != memo.end()) return it->second;
  return memo.emplace(key, compute()).first->second;
}

// One key for the (level, purchase count) pair of the gear price table.
int64_t PairKey(int32_t a, int32_t b) {
  // Both halves pass through uint32_t so that a negative count can't sign-extend over the level:
  // (1, -1) packs to 0x1FFFFFFFF.
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 |
                              static_cast<uint32_t>(b));
}

double Mul(int32_t n) { return static_cast<double>(Constant::GetGearPriceMulBase(n)); }

double Pow(double base, int32_t exponent) { return std::pow(base, static_cast<double>(exponent)); }

}  // namespace

const glm::vec4 Constant::Red = ParseColor("#E52132");
const glm::vec3 Constant::GearStoneGearViewLocalPos{0.0f, 13.0f, -28.0f};
const glm::vec2 Constant::BallMaskFillRate{-0.18f, 0.13f};

int32_t Constant::GetWorldType(int32_t worldIndex) {
  return AreaTool::GetModCycle(worldIndex, MaxWorldModleType);
}

double Constant::GetBallIncome(int32_t LV) {
  return Remember(LogIncome(), LV, [&] { return Pow(3.0, LV); });
}

double Constant::GetGearPrice(int32_t LV, int32_t HasBuyTime) {
  return Remember(LogGearPrice(), PairKey(LV, HasBuyTime), [&] {
    // Every level above 1 starts ten purchases further along the curve.
    const int32_t e = HasBuyTime + (LV == 1 ? 9 : 19);
    // Level 1 with no purchases gives (1.5^9 + 2) / 1.9, about 21.29, and level 2 gives 1.2 *
    // (1.5^19 + 2), about 2662.6.
    return Mul(LV) * (Pow(1.5, e) + 2.0) * Pow(static_cast<double>(GetPowerBase(LV)), LV - 2);
  });
}

float Constant::GetPowerBase(int32_t /*lv*/) { return 1.9f; }

float Constant::GetGearPriceMulBase(int32_t lv) { return lv < 2 ? 1.0f : 1.2f; }

double Constant::GetGearUpgradePrice(int32_t LV) {
  return Remember(LogGearUpgradePrice(), LV, [&] {
    // For LV 1 the sum has two terms, 600 + 1400 = 2000, so the price is 3 * 2000 = 6000.
    return Mul(LV) * Pow(3.0, LV) * static_cast<double>(Tool::GetValue(600, 800, 1, LV + 1));
  });
}

double Constant::GetCylinerPrice(int32_t LV) {
  return Remember(LogCylinerPrice(), LV, [&] { return Mul(LV) * Pow(2.0, LV - 1) * 100.0; });
}

double Constant::GetAreaUnlockPrice(int32_t AreatIndex) {
  return Remember(LogAreaUnlockPrice(), 8 * static_cast<int64_t>(AreatIndex) + 5, [&] {
    // Each area multiplies the price by 2^8: area 1 costs 2^12 * 100 = 409600.
    return Mul(AreatIndex) * Pow(2.0, 8 * AreatIndex + 4) * 100.0;
  });
}

float Constant::AreatPlustEffect(int32_t AreatIndex) {
  if (AreatIndex <= 0) return 0.0f;
  return 0.05f * static_cast<float>(AreatIndex) + 0.1f;
}

int32_t Tool::GetValue(int32_t BaseValue, int32_t perGroupAdd, int32_t GroupNum, int32_t lv) {
  if (GroupNum <= 0) {
    gf::log::Error("Tool.GetValue: GroupNum must be positive, got {0}", GroupNum);
    return 0;
  }
  // Splits lv into a full groups and r leftover terms. With base 10, step 5, groups of 2 and lv 5,
  // a is 2 and r is 1: the groups give (20 + 5) * 2 = 50, the leftover term 20, in all 70.
  const int32_t a = lv / GroupNum;
  const int32_t r = lv - a * GroupNum;
  const float whole = static_cast<float>(a * BaseValue) +
                      static_cast<float>((a - 1) * a * perGroupAdd) * 0.5f;
  const float total = static_cast<float>((a * perGroupAdd + BaseValue) * r) +
                      whole * static_cast<float>(GroupNum);
  return static_cast<int32_t>(total);
}
