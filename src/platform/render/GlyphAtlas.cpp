/*
 * Looks glyphs up by font and index; on a miss it renders the outline with FreeType and copies the
 * bitmap into the atlas image. Placement fills rows from left to right, and when the rows run out
 * the image doubles or, at its largest, is wiped together with the lookup table. A pointer
 * returned by Find holds until that wipe, and version_ rises with every change to the pixels.
 */
#include "platform/render/GlyphAtlas.h"

#include "platform/Log.h"
#include "platform/render/FontLibrary.h"

#include <algorithm>

namespace gf {

const AtlasGlyph* GlyphAtlas::Find(int font, uint32_t glyph) {
  const uint64_t key = (uint64_t(uint32_t(font)) << 32) | glyph;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  FT_Face face = FontLibrary::Get().Face(font);
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING) != 0) return nullptr;
  AtlasGlyph entry;
  if (face->glyph->outline.n_points > 0) {
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return nullptr;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    glm::ivec2 at;
    // Place may grow or empty the atlas, so size_ is used only after it, and the entry is stored
    // last, where an Empty on the way cannot remove it.
    if (!Place(w, h, at)) {
      log::Warn("Glyph {0} is too large for the atlas", glyph);
      return nullptr;
    }
    for (int y = 0; y < h; ++y) {
      std::copy_n(bitmap.buffer + y * bitmap.pitch, w,
                  pixels_.begin() + (at.y + y) * size_ + at.x);
    }
    constexpr float kEm = 1.0f / FontLibrary::kPixelsPerEm;
    entry.uv0 = glm::vec2(at) / float(size_);
    entry.uv1 = glm::vec2(at + glm::ivec2(w, h)) / float(size_);
    entry.offset = glm::vec2(face->glyph->bitmap_left, face->glyph->bitmap_top) * kEm;
    entry.size = glm::vec2(w, h) * kEm;
    ++version_;
  }
  return &glyphs_.emplace(key, entry).first->second;
}

bool GlyphAtlas::Place(int w, int h, glm::ivec2& at) {
  if (w + 2 > kMaxSize || h + 2 > kMaxSize) return false;
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (cursor_.x + w + 1 > size_) {
      cursor_ = {1, cursor_.y + rowHeight_ + 1};
      rowHeight_ = 0;
    }
    if (cursor_.y + h + 1 <= size_) {
      at = cursor_;
      // The extra 1 leaves an empty pixel between neighbours: a glyph 30 wide at x = 1 covers 1 to
      // 30, and the next starts at 32.
      cursor_.x += w + 1;
      rowHeight_ = std::max(rowHeight_, h);
      return true;
    }
    if (size_ < kMaxSize) {
      Grow();
    } else {
      Empty();
    }
  }
  return false;
}

void GlyphAtlas::Grow() {
  const int old = size_;
  size_ *= 2;
  std::vector<uint8_t> bigger(size_t(size_) * size_t(size_), 0);
  // Copied row by row, since the distance between rows changes from old to size_.
  for (int y = 0; y < old; ++y) std::copy_n(pixels_.begin() + y * old, old, bigger.begin() + y * size_);
  pixels_.swap(bigger);
  // Texture coordinates halve; pixel positions stay.
  for (auto& [key, g] : glyphs_) {
    g.uv0 *= 0.5f;
    g.uv1 *= 0.5f;
  }
  // A new row keeps packing simple: the old rows' right ends stay unused.
  cursor_ = {1, cursor_.y + rowHeight_ + 1};
  rowHeight_ = 0;
  ++version_;
}

void GlyphAtlas::Empty() {
  std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
  glyphs_.clear();
  cursor_ = {1, 1};
  rowHeight_ = 0;
  ++version_;
  ++generation_;
}

}  // namespace gf
