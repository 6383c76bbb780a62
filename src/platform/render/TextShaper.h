// Private to the renderer: turns a UTF-8 line into positioned glyphs, shaped with HarfBuzz,
// choosing a font per character so that mixed scripts draw. Units are ems.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace gf {

struct ShapedGlyph {
  int font = 0;
  uint32_t glyph = 0;
  glm::vec2 pen{0.0f};  // baseline origin of the glyph, x to the right, y up
  int cluster = 0;      // index of the first code point the glyph stands for
};

struct ShapedText {
  std::vector<ShapedGlyph> glyphs;
  float width = 0.0f;       // total advance
  float capHeight = 0.7f;   // of the main font, to centre lines vertically
};

ShapedText ShapeText(std::string_view utf8, bool bold);
ShapedText ShapeCodepoints(std::u32string_view text, bool bold);
// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

}  // namespace gf
