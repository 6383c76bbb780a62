// The interface layer a window is sorted onto; each has its own canvas under the interface root,
// drawn in this order (System on top).
#pragma once

#include "platform/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

enum class WindowType : int32_t { Normal = 0, Modal = 1, Tips = 2, System = 3 };

template <>
struct gf::EnumNames<WindowType> {
  static constexpr std::array<std::string_view, 4> names{"Normal", "Modal", "Tips", "System"};
};
