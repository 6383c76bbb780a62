// The screen size both hosts start with: portrait 540 x 960 unless the command line says else.
#pragma once

#include <glm/vec2.hpp>

namespace gf {

inline constexpr glm::ivec2 kDefaultScreenSize{540, 960};

// The size when both sides are positive, else the default (and a warning).
glm::ivec2 CheckedScreenSize(glm::ivec2 size);

}  // namespace gf
