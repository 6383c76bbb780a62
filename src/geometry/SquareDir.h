// The four side directions of a square layout, clockwise seen from the layout's +y side, 90
// degrees apart, Top along local +z. None shares its value with Left.
#pragma once

#include <cstdint>

enum class SquareDir : int32_t {
  Top = 0,
  Right = 1,
  Bot = 2,
  Left = 3,
  None = 3,
};
