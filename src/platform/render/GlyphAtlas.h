// Private to the renderer: glyphs rasterised once as signed distance fields (so one raster
// stays sharp at every size) and packed into one square single-channel image, row by row.
// When full it doubles up to kMaxSize, then starts over empty; glyphs are placed again on use.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace gf {

struct AtlasGlyph {
  glm::vec2 uv0{0.0f}, uv1{0.0f};  // texture corners, top-left and bottom-right
  glm::vec2 offset{0.0f};          // top-left corner from the pen, in ems (y up)
  glm::vec2 size{0.0f};            // in ems; zero for blank glyphs (spaces)
};

class GlyphAtlas {
 public:
  static constexpr int kStartSize = 512;
  static constexpr int kMaxSize = 2048;

  // The glyph's place, rasterised on first use; nullptr when it cannot be drawn.
  const AtlasGlyph* Find(int font, uint32_t glyph);

  int size() const { return size_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Changes whenever a glyph was added, the image grew or was emptied: time to upload.
  uint64_t version() const { return version_; }
  // Changes when places of existing glyphs became invalid (emptied).
  uint64_t generation() const { return generation_; }

 private:
  bool Place(int w, int h, glm::ivec2& at);
  void Grow();
  void Empty();

  int size_ = kStartSize;
  std::vector<uint8_t> pixels_ = std::vector<uint8_t>(size_t(kStartSize) * kStartSize, 0);
  glm::ivec2 cursor_{1, 1};
  int rowHeight_ = 0;
  uint64_t version_ = 1;
  uint64_t generation_ = 1;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace gf
