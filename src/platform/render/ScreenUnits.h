// Positions and sizes on the screen, in pixels from the top-left or in fractions of the screen.
#pragma once

#include <glm/vec2.hpp>

namespace gf {

enum class ScreenUnits { Pixels, Fraction };

inline glm::vec2 ToPixels(glm::vec2 value, ScreenUnits units, glm::ivec2 screen) {
  return units == ScreenUnits::Pixels ? value : value * glm::vec2(screen);
}

}  // namespace gf
