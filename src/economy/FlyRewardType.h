// What a flying reward crate holds.
#pragma once

#include "platform/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

// Tells cash crates from prop crates; the values match the positions in names below, so both lists
// must change together.
enum class FlyRewardType : int32_t { Coin = 0, CylinderProp = 1 };

template <>
struct gf::EnumNames<FlyRewardType> {
  static constexpr std::string_view typeName = "FlyRewardType";
  static constexpr std::array<std::string_view, 2> names{"Coin", "CylinderProp"};
};
