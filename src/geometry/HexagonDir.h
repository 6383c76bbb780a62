// The six directions of a hexagonal layout, clockwise seen from the layout's +y side, 60 degrees
// apart, Top along local +z. None shares its value with BotLeft.
#pragma once

#include <cstdint>

enum class HexagonDir : int32_t {
  Top = 0,
  TopRight = 1,
  BotRight = 2,
  Bot = 3,
  BotLeft = 4,
  TopLeft = 5,
  None = 4,
};
