/*
 * Finds, opens and keeps the faces that text is shaped and rasterised with, and hands them out as
 * small integer handles. FontFor tries a preferred handle, then the chain of the asked weight,
 * which is built on first use, and last asks for a font covering the character and appends it to
 * that chain. Handles are positions in fonts_, which grows but is not reordered, so they stay
 * valid for the library's life.
 */
#include "platform/render/FontLibrary.h"

#include "platform/Log.h"
#include "platform/render/FontFiles.h"

#include <hb-ft.h>
#include FT_TRUETYPE_TABLES_H

namespace gf {
namespace {

const char* const kChain[] = {"Noto Sans", "Noto Sans Thai", "Noto Sans CJK JP"};

}  // namespace

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&ft_) != 0) {
    log::Error("FreeType could not start; texts will not be drawn");
    ft_ = nullptr;
  }
}

FontLibrary::~FontLibrary() {
  for (Font& f : fonts_) {
    hb_font_destroy(f.hb);
    FT_Done_Face(f.face);
  }
  // Comes after the faces are released, because FT_Done_FreeType destroys the faces still open in
  // it.
  if (ft_) FT_Done_FreeType(ft_);
  fontfiles::Release();
}

int FontLibrary::Open(const std::string& file, int index) {
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i].file == file && fonts_[i].index == index) return static_cast<int>(i);
  }
  FT_Face face = nullptr;
  if (!ft_ || FT_New_Face(ft_, file.c_str(), index, &face) != 0) {
    log::Warn("Font {0} could not be opened", file);
    return -1;
  }
  // The size is set before HarfBuzz wraps the face, since the wrapper takes its scale from the
  // face at creation.
  FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
  Font font{file, index, face, hb_ft_font_create_referenced(face)};
  hb_ft_font_set_load_flags(font.hb, FT_LOAD_NO_HINTING);
  fonts_.push_back(font);
  return static_cast<int>(fonts_.size() - 1);
}

int FontLibrary::Find(const std::string& family, bool bold) {
  int index = 0;
  const std::string file = fontfiles::Family(family, bold, index);
  return file.empty() ? -1 : Open(file, index);
}

int FontLibrary::FindCovering(char32_t c, bool bold) {
  int index = 0;
  const std::string file = fontfiles::Covering(c, bold, index);
  if (file.empty()) return -1;
  const int font = Open(file, index);
  return font >= 0 && FT_Get_Char_Index(Face(font), c) != 0 ? font : -1;
}

std::vector<int>& FontLibrary::Chain(bool bold) {
  if (!chainsBuilt_[bold]) {
    // Set before the search, so an empty result is not searched for, or logged, again.
    chainsBuilt_[bold] = true;
    for (const char* family : kChain) {
      const int font = Find(family, bold);
      if (font >= 0) chains_[bold].push_back(font);
    }
    if (chains_[bold].empty()) log::Error("No font found; texts will not be drawn");
  }
  return chains_[bold];
}

int FontLibrary::FontFor(char32_t c, bool bold, int preferred) {
  if (preferred >= 0 && FT_Get_Char_Index(Face(preferred), c) != 0) return preferred;
  std::vector<int>& chain = Chain(bold);
  for (int font : chain) {
    if (FT_Get_Char_Index(Face(font), c) != 0) return font;
  }
  const int found = FindCovering(c, bold);
  if (found >= 0) chain.push_back(found);
  return found;
}

float FontLibrary::CapHeight(bool bold) {
  const std::vector<int>& chain = Chain(bold);
  if (chain.empty()) return 0.7f;
  FT_Face face = Face(chain.front());
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // A sCapHeight of 700 at 1000 units per em gives 0.7 em.
  if (os2 && os2->sCapHeight > 0) return float(os2->sCapHeight) / float(face->units_per_EM);
  return 0.7f;
}

}  // namespace gf
