// An axis-aligned rectangle in canvas units (x right, y up), by its lower-left corner and size.
#pragma once

#include <glm/vec2.hpp>

namespace gf {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + 0.5f * size; }
  // Edges count as inside, so a tap on a button's border still lands.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace gf
