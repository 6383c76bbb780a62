// Text shaping: glyphs, advances and fonts per script, and UTF-8 decoding.
#include "platform/render/TextShaper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gf {
namespace {

TEST(TextShaping, RunsHaveOneGlyphPerLetterAndAdvance) {
  struct Case { std::string text; size_t glyphs; };
  // Counts are in characters, not bytes: "ギア工場" takes 12 bytes in UTF-8 but gives 4 glyphs. The
  // space in "Gear ギア" counts too, 4 + 1 + 2 = 7.
  const Case cases[] = {{"Gearfall", 8}, {"15", 2}, {"1.2/s", 5}, {"ギア工場", 4}, {"Шестерня", 8},
                        {"Gear ギア", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ShapedText shaped = ShapeText(c.text, false);
    ASSERT_EQ(shaped.glyphs.size(), c.glyphs);
    EXPECT_GT(shaped.width, 0.1f * float(c.glyphs));
    // Strictly rising pens mean that each glyph, the space included, moves the pen to the right.
    for (size_t i = 1; i < shaped.glyphs.size(); ++i) EXPECT_GT(shaped.glyphs[i].pen.x, shaped.glyphs[i - 1].pen.x);
    for (const ShapedGlyph& g : shaped.glyphs) EXPECT_NE(g.glyph, 0u) << "missing glyph";
  }
  // CJK comes from another font than Latin.
  const ShapedText mixed = ShapeText("Gear ギア", false);
  EXPECT_NE(mixed.glyphs.front().font, mixed.glyphs.back().font);
}

TEST(TextShaping, ThaiShapesWithoutMissingGlyphs) {
  const ShapedText thai = ShapeText("กำลังโหลด", false);
  // Without this check an empty result would pass the loop below. The count itself is not pinned,
  // because Thai vowel signs combine with their letters.
  ASSERT_FALSE(thai.glyphs.empty());
  for (const ShapedGlyph& g : thai.glyphs) EXPECT_NE(g.glyph, 0u);
}

TEST(TextShaping, MalformedUtf8BecomesReplacementCharacters) {
  // The literal is split after \xFF because the b would otherwise be read as another hex digit. FF
  // can't start a sequence and gives one U+FFFD; the cut-off E3 82 gives one for each of its two
  // bytes.
  const std::vector<char32_t> decoded = DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xFF" "b\xE3\x82");
  EXPECT_EQ(decoded, (std::vector<char32_t>{U'a', U'é', U'€', U'\uFFFD', U'b', U'\uFFFD', U'\uFFFD'}));
}

}  // namespace
}  // namespace gf
