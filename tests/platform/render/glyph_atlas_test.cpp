// The glyph atlas: glyphs placed apart, cached, and the image grown when full.
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextShaper.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

TEST(GlyphAtlas, PlacesGlyphsApartAndGrowsWhenFull) {
  GlyphAtlas atlas;
  const ShapedText text = ShapeText("Gearfall ギア工場 0123456789", true);
  const AtlasGlyph* first = nullptr;
  for (const ShapedGlyph& g : text.glyphs) {
    const AtlasGlyph* a = atlas.Find(g.font, g.glyph);
    ASSERT_NE(a, nullptr);
    if (!first && a->size.x > 0) first = a;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(atlas.Find(text.glyphs[0].font, text.glyphs[0].glyph), first);  // cached
  EXPECT_GT(first->uv1.x, first->uv0.x);
  // Enough distinct CJK glyphs overflow the first image size.
  const ShapedText many = ShapeText("日本語の文字を沢山並べて地図帳の大きさを試す為の長い文章です漢字仮名交じり文東西南北春夏秋冬"
                                    "山川草木花鳥風月雪月花一二三四五六七八九十百千万億兆京", false);
  for (const ShapedGlyph& g : many.glyphs) atlas.Find(g.font, g.glyph);
  EXPECT_GT(atlas.size(), GlyphAtlas::kStartSize);
  EXPECT_EQ(atlas.generation(), 1u);
}

}  // namespace
}  // namespace gf
