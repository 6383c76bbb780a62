// Horizontal alignment of a line of text about its anchor point.
#pragma once

namespace gf {

enum class TextAlign { Left, Center, Right };

}  // namespace gf
