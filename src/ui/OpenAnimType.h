// How a window animates when it opens or closes. Custom hands the motion to the BaseUIAnim
// components among its children.
#pragma once

#include "platform/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

enum class OpenAnimType : int32_t { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };

template <>
struct gf::EnumNames<OpenAnimType> {
  static constexpr std::array<std::string_view, 6> names{"None", "Position", "Scale", "Alpha", "ScaleAndAlpha", "Custom"};
};
