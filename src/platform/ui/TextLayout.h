// Lays out a text block: hard breaks at line feeds, soft breaks where the language allows
// (between words, between most CJK characters but not before closing punctuation, between
// Thai words found by dictionary), greedily so each line fits the width; a word wider than the
// width is split between characters. Each line is shaped with HarfBuzz, a font chosen per
// character (Noto Sans for Latin and Cyrillic, Noto Sans Thai, Noto Sans CJK, then any font
// that has the character). Line height follows the fonts the line uses.
// Units are ems; x right, y up, origin at the block's top-left.
#pragma once

#include "platform/render/TextAlign.h"
#include "platform/ui/RichText.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace gf {

struct LaidGlyph {
  int font = 0;
  uint32_t glyph = 0;
  glm::vec2 pen{0.0f};  // baseline origin
  glm::vec4 color{1.0f};
};

struct LaidLine {
  int begin = 0;  // code points of the plain text, end exclusive, trailing spaces included
  int end = 0;
  float width = 0.0f;
  float baseline = 0.0f;  // distance below the block's top
};

struct TextBlock {
  std::vector<LaidGlyph> glyphs;
  std::vector<LaidLine> lines;
  float width = 0.0f;   // of the widest line
  float height = 0.0f;  // top of the first line to the bottom of the last
};

struct TextLayoutOptions {
  float maxWidth = 0.0f;  // ems; 0 or less: no wrapping
  bool bold = false;
  float lineSpacing = 1.0f;  // times the fonts' own line height
  TextAlign align = TextAlign::Left;
  glm::vec4 color{1.0f};
};

TextBlock LayoutText(const RichText& text, const TextLayoutOptions& options);

}  // namespace gf
