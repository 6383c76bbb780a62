// Colour tags in interface texts: <color=#RRGGBB>...</color> or #RRGGBBAA, nestable. A tag that
// does not parse, and a closing tag with nothing open, stay in the text as written; a tag left
// open runs to the end.
#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

struct ColorSpan {
  int begin = 0;  // code point indices into the plain text, end exclusive
  int end = 0;
  glm::vec4 color{1.0f};
};

struct RichText {
  std::u32string text;
  std::vector<ColorSpan> spans;  // in order of their opening tags

  // The colour of code point i: the innermost span holding it, else base.
  glm::vec4 ColorAt(int i, const glm::vec4& base) const;
};

RichText ParseRichText(std::string_view utf8);
// Plain text, tags left as they are.
RichText PlainText(std::string_view utf8);
// "#RRGGBB" or "#RRGGBBAA".
std::optional<glm::vec4> ParseHexColor(std::string_view hex);

}  // namespace gf
