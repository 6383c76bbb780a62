// The message kinds of the third bus (GameSend): none yet.
#pragma once

#include "platform/EnumNames.h"

#include <cstdint>

enum class GameSendType : int32_t {};

template <>
struct gf::EnumNames<GameSendType> {
  static constexpr std::array<std::string_view, 0> names{};
};
