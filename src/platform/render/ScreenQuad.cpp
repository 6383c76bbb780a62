/*
 * Stores the rectangle unconverted; pixels are worked out on request, so fractions follow the
 * screen size.
 */
#include "platform/render/ScreenQuad.h"

namespace gf {

void ScreenQuad::SetRect(glm::vec2 position, glm::vec2 size, ScreenUnits units) {
  position_ = position;
  size_ = size;
  units_ = units;
}

}  // namespace gf
