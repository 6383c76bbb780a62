// The named easing curves of the game's small motions; EaseTool evaluates them.
#pragma once

#include "platform/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

// The values index both EaseTool's curve table and the names below, so a new curve needs the same
// position in all three.
enum class EaseType : int32_t {
  Line = 0,
  InSine = 1,
  InCubic = 2,
  OutSine = 3,
  OutCubic = 4,
  OutBack = 5,
  OutBackPlus = 6,
  InOutSine = 7,
  InOutCubic = 8,
  Sin = 9,
  Sinhalf = 10,
  Sin_2 = 11,
  mul2 = 12,
  FlatBridge = 13,
};

template <>
struct gf::EnumNames<EaseType> {
  static constexpr std::string_view typeName = "EaseType";
  // Listed in value order: OutBack, value 5, is the sixth entry.
  static constexpr std::array<std::string_view, 14> names{
      "Line",       "InSine", "InCubic", "OutSine", "OutCubic", "OutBack", "OutBackPlus",
      "InOutSine", "InOutCubic", "Sin", "Sinhalf", "Sin_2",   "mul2",    "FlatBridge"};
};
