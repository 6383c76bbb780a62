// The two kinds of gear: ball gears fill up and drop balls, income gears make the ball gears of
// their piece fill faster. Saved as the member's number.
#pragma once

#include "platform/EnumNames.h"

#include <cstdint>

enum class GearType : int32_t {
  Income = 0,
  Ball = 1,
};

template <>
struct gf::EnumNames<GearType> {
  static constexpr std::array<std::string_view, 2> names{"Income", "Ball"};
};
