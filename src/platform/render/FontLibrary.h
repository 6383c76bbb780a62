// Private to the renderer: the fonts found through FontFiles, opened once with FreeType and
// HarfBuzz at one fixed size. Fallback goes glyph by glyph along a chain (Noto Sans, Noto Sans
// Thai, Noto Sans CJK, then whatever FontFiles offers for a missing character).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <memory>
#include <string>
#include <vector>

namespace gf {

class FontLibrary {
 public:
  // Pixels per em at which fonts are shaped and rasterised.
  static constexpr int kPixelsPerEm = 48;

  static FontLibrary& Get();
  ~FontLibrary();

  // The font to draw c with: the preferred one if it has c, else the first of the chain that has
  // it; -1 when no font has it.
  int FontFor(char32_t c, bool bold, int preferred);
  FT_Face Face(int font) const { return fonts_[static_cast<size_t>(font)].face; }
  hb_font_t* Shaper(int font) const { return fonts_[static_cast<size_t>(font)].hb; }
  // Height of capital letters of the chain's first font, in ems.
  float CapHeight(bool bold);

 private:
  struct Font {
    std::string file;
    int index = 0;
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
  };
  FontLibrary();
  int Open(const std::string& file, int index);
  int Find(const std::string& family, bool bold);
  int FindCovering(char32_t c, bool bold);
  std::vector<int>& Chain(bool bold);

  FT_Library ft_ = nullptr;
  std::vector<Font> fonts_;
  std::vector<int> chains_[2];
  bool chainsBuilt_[2] = {false, false};
};

}  // namespace gf
