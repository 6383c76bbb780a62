// Where a line may break in a paragraph, by the Unicode line breaking rules with ICU's
// dictionaries for Thai, Lao, Khmer and Burmese and its CJK rules (no break before closing
// punctuation or small kana).
#pragma once

#include <string_view>
#include <vector>

namespace gf {

// Code point indices at which a new line may start, ascending, ending with text.size().
// Hard breaks (line feeds) are the caller's: pass one paragraph at a time.
std::vector<int> LineBreakOpportunities(std::u32string_view text);

}  // namespace gf
