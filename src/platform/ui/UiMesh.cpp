/*
 * Collects shapes, sprites and glyphs as plain triangles, six vertices to a quad, in drawing
 * order. Each Add method first calls Use to choose the batch, then Push for its vertices, which
 * are already transformed to canvas space.
 */
#include "platform/ui/UiMesh.h"

#include "platform/render/GlyphAtlas.h"

#include <algorithm>

namespace gf {
namespace {

constexpr glm::vec2 kQuad[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) { return glm::vec2(m * glm::vec4(p, 0.0f, 1.0f)); }

}  // namespace

void UiMesh::Clear() {
  vertices_.clear();
  batches_.clear();
}

// Vertices without a sprite fit any batch, and a batch without one adopts the first sprite that
// comes. Shape, glyph, sprite A, shape, sprite B therefore make two batches, the second starting
// at B.
void UiMesh::Use(const Sprite* sprite) {
  if (batches_.empty()) {
    batches_.push_back({sprite, 0, 0});
    return;
  }
  {
    UiBatch& last = batches_.back();
    if (sprite == nullptr || last.sprite == sprite) return;
    if (last.sprite == nullptr) {
      last.sprite = sprite;
      return;
    }
  }
  batches_.push_back({sprite, int(vertices_.size()), 0});
}

// Needs an earlier call to Use, since it counts the vertex in the last batch.
void UiMesh::Push(const UiVertex& v) {
  vertices_.push_back(v);
  ++batches_.back().count;
}

void UiMesh::AddTriangles(const glm::mat4& toCanvas, const UiRect& rect, std::span<const glm::vec2> unitPoints,
                          const UiPaint& paint) {
  Use(paint.sprite);
  const glm::vec2 half = 0.5f * rect.size;
  const glm::vec4 shape(half, std::clamp(paint.cornerRadius, 0.0f, std::min(half.x, half.y)), paint.softness);
  const float mode = float(paint.sprite ? UiShade::Sprite : UiShade::Shape);
  // A soft edge needs room outside the shape to fade in.
  const glm::vec2 grow(paint.softness);
  const UiRect drawn{rect.min - grow, rect.size + 2.0f * grow};
  for (glm::vec2 u : unitPoints) {
    const glm::vec2 p = drawn.min + u * drawn.size;
    const glm::vec2 uv(paint.uv.min.x + u.x * paint.uv.size.x, paint.uv.min.y + (1.0f - u.y) * paint.uv.size.y);
    // The local position is measured from the centre of the original rectangle, not the grown one,
    // so the margin lies outside the shape's half size.
    Push({Apply(toCanvas, p), uv, paint.color, p - rect.center(), shape, glm::vec4(0.0f), mode});
  }
}

void UiMesh::AddRect(const glm::mat4& toCanvas, const UiRect& rect, const UiPaint& paint) {
  AddTriangles(toCanvas, rect, kQuad, paint);
}

void UiMesh::AddGlyph(const glm::mat4& toCanvas, int font, uint32_t glyph, glm::vec2 pen, float em,
                      const glm::vec4& color, const glm::vec4& outline, float outlineWidth) {
  if (!atlas_) return;
  const AtlasGlyph* g = atlas_->Find(font, glyph);
  // Glyphs without an area, or not in the atlas, add nothing and open no batch.
  if (!g || g->size.x <= 0.0f) return;
  Use(nullptr);
  const glm::vec2 tl = pen + g->offset * em, size = g->size * em;
  // The whole part is the kind and the fraction the outline width: a width of 0.1 gives 2.1. The
  // clamp keeps the fraction well below the next whole number.
  const float mode = float(UiShade::Glyph) + std::clamp(outlineWidth, 0.0f, 0.45f);
  for (glm::vec2 u : kQuad) {
    const glm::vec2 p(tl.x + u.x * size.x, tl.y - (1.0f - u.y) * size.y);
    const glm::vec2 uv(g->uv0.x + u.x * (g->uv1.x - g->uv0.x), g->uv0.y + (1.0f - u.y) * (g->uv1.y - g->uv0.y));
    Push({Apply(toCanvas, p), uv, color, glm::vec2(0.0f), glm::vec4(0.0f), outline, mode});
  }
}

}  // namespace gf
