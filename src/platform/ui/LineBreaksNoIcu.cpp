// The line breaker of builds without ICU (the browser build): breaks after spaces and around
// ideographs and kana, never before closing punctuation. Thai, which has no spaces between
// words, breaks only at its spaces here.
#include "platform/ui/LineBreaks.h"

namespace gf {
namespace {

bool Ideographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that stay with the character before them.
bool NoBreakBefore(char32_t c) {
  switch (c) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'：': case U'；':
    case U'）': case U'」': case U'』': case U'】': case U'ー': case U'ぁ': case U'ぃ': case U'ぅ':
    case U'ぇ': case U'ぉ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ': case U'ァ': case U'ィ':
    case U'ゥ': case U'ェ': case U'ォ': case U'ッ': case U'ャ': case U'ュ': case U'ョ':
    case U')': case U']': case U'}': case U',': case U'.': case U'!': case U'?': case U':': case U';':
      return true;
    default:
      return false;
  }
}

bool NoBreakAfter(char32_t c) {
  return c == U'（' || c == U'「' || c == U'『' || c == U'【' || c == U'(' || c == U'[';
}

}  // namespace

std::vector<int> LineBreakOpportunities(std::u32string_view text) {
  std::vector<int> out;
  for (size_t i = 1; i < text.size(); ++i) {
    const char32_t before = text[i - 1], at = text[i];
    if (at == U' ' || NoBreakBefore(at) || NoBreakAfter(before)) continue;
    if (before == U' ' || Ideographic(before) || Ideographic(at)) out.push_back(int(i));
  }
  out.push_back(int(text.size()));
  return out;
}

}  // namespace gf
