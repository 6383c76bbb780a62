// The triangles of one canvas, in canvas units, as the interface's draw pass takes them: every
// vertex says how it is shaded (a rounded-rectangle shape, a sprite texel, a distance-field
// glyph) and batches break only where the sprite texture changes. Graphics append to it; the
// renderer uploads it. Without a glyph atlas (tests) glyphs are skipped.
#pragma once

#include "platform/ui/UiRect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace gf {

class GlyphAtlas;
class Sprite;

enum class UiShade : int { Shape = 0, Sprite = 1, Glyph = 2 };

struct UiVertex {
  glm::vec2 position{0.0f};  // canvas units
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
  glm::vec2 local{0.0f};     // from the shape's centre, for rounded corners
  glm::vec4 shape{0.0f};     // half width, half height, corner radius, edge softness
  glm::vec4 outline{0.0f};   // glyphs: outline colour (a = 0: none)
  float mode = 0.0f;         // UiShade; glyphs add the outline width (0..0.5) as a fraction
};

struct UiBatch {
  const Sprite* sprite = nullptr;  // texture of Sprite vertices; nullptr: none
  int first = 0;
  int count = 0;
};

// How a rectangle is drawn: its colour, rounded corners (canvas units), a soft edge (canvas
// units, for shadows), and the sprite region it shows (uv rectangle, v down).
struct UiPaint {
  glm::vec4 color{1.0f};
  float cornerRadius = 0.0f;
  float softness = 0.0f;
  const Sprite* sprite = nullptr;
  UiRect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

class UiMesh {
 public:
  explicit UiMesh(GlyphAtlas* atlas = nullptr) : atlas_(atlas) {}

  void Clear();
  // Triangles given as points of the unit square over rect (0, 0 its lower-left): each is
  // placed in rect, textured from the matching point of paint.uv, rounded as the whole rect.
  void AddTriangles(const glm::mat4& toCanvas, const UiRect& rect, std::span<const glm::vec2> unitPoints,
                    const UiPaint& paint);
  void AddRect(const glm::mat4& toCanvas, const UiRect& rect, const UiPaint& paint);
  // One glyph with its pen (baseline origin) at pen, em canvas units per em.
  void AddGlyph(const glm::mat4& toCanvas, int font, uint32_t glyph, glm::vec2 pen, float em,
                const glm::vec4& color, const glm::vec4& outline, float outlineWidth);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }
  GlyphAtlas* atlas() const { return atlas_; }

 private:
  void Use(const Sprite* sprite);
  void Push(const UiVertex& v);

  GlyphAtlas* atlas_;
  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
};

}  // namespace gf
