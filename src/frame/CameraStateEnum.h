// The camera modes CameraMgr switches between.
#pragma once

#include "platform/EnumNames.h"

#include <array>
#include <string_view>

enum class CameraStateEnum { None = 0, MainCamera = 1 };

template <>
struct gf::EnumNames<CameraStateEnum> {
  static constexpr std::array<std::string_view, 2> names{"None", "MainCamera"};
};
