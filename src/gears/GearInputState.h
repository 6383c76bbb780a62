// The modes of the board input: idle (select or scroll), dragging a board gear, buying.
#pragma once

#include "platform/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

enum class GearInputState : int32_t { None = 0, Select = 1, Drag = 2, Buy = 3 };

template <>
struct gf::EnumNames<GearInputState> {
  static constexpr std::array<std::string_view, 4> names{"None", "Select", "Drag", "Buy"};
};
