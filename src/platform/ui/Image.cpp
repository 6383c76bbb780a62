/*
 * Turns an image's settings into triangles, shadow first so that it lies beneath the shape. One
 * form is then chosen in a fixed order: nine-slice, iris, partial fill, plain rectangle. A sliced
 * image without a sprite or borders falls through to the later forms, and every form works on the
 * rectangle DrawnRect returns.
 */
#include "platform/ui/Image.h"

#include "platform/ui/IrisCull.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiChanges.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiMesh.h"

#include <algorithm>

namespace gf {

void Image::SetSprite(std::string_view name) { SetSprite(SpriteLibrary::Get().Find(name)); }

UiRect Image::DrawnRect(const UiRect& rect) const {
  if (!preserveAspect_ || !sprite_ || sprite_->size().x <= 0 || sprite_->size().y <= 0) return rect;
  const float aspect = float(sprite_->size().x) / float(sprite_->size().y);
  glm::vec2 size = rect.size;
  // The rectangle is wider than the sprite, so its height decides: a 100 x 50 sprite in 300 x 100
  // is drawn 200 x 100, with 50 units free on either side. The lower bound on the height avoids a
  // division by zero.
  if (size.x / std::max(size.y, 1e-6f) > aspect) {
    size.x = size.y * aspect;
  } else {
    size.y = size.x / aspect;
  }
  return {rect.center() - 0.5f * size, size};
}

void Image::Build(const UiFrame& frame, UiMesh& mesh) const {
  const glm::vec4 color = frame.Shade(this->color());
  // Also drops the shadow, whatever alpha that has of its own.
  if (color.a <= 0.0f) return;
  const UiRect rect = DrawnRect(frame.rect);
  if (shadowColor_.a > 0.0f) {
    const UiRect shadow{rect.min + shadowOffset_, rect.size};
    mesh.AddRect(frame.toCanvas, shadow, {frame.Shade(shadowColor_), cornerRadius_, shadowSoftness_});
  }
  if (type_ == ImageType::Sliced && sprite_ && sliceBorder_ != glm::vec4(0.0f)) {
    BuildSliced(frame, rect, color, mesh);
    return;
  }
  const UiPaint paint{color, cornerRadius_, 0.0f, sprite_};
  static thread_local std::vector<glm::vec2> iris;
  // Asked for even when IrisOf then returns false, since the material's values may turn the iris
  // on later without a change being counted.
  if (material_) ui_changes::KeepBuilding();
  if (material_ && IrisOf(*material_, rect.size, iris)) {
    mesh.AddTriangles(frame.toCanvas, rect, iris, paint);
    return;
  }
  if (type_ == ImageType::Filled) {
    static thread_local std::vector<glm::vec2> points;
    FillTriangles(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, points);
    mesh.AddTriangles(frame.toCanvas, rect, points, paint);
    return;
  }
  mesh.AddRect(frame.toCanvas, rect, paint);
}

// Nine cells: the corners keep their size, the edges stretch one way, the middle both.
void Image::BuildSliced(const UiFrame& frame, const UiRect& rect, const glm::vec4& color, UiMesh& mesh) const {
  const glm::vec2 px(sprite_->size());
  const glm::vec2 half = 0.5f * rect.size;
  // Each border is held to half the rectangle, so opposite ones never overlap. Borders of 40 in a
  // width of 60 become 30 each, and the middle column gets no width.
  const float l = std::min(sliceBorder_.x * sliceScale_, half.x), b = std::min(sliceBorder_.y * sliceScale_, half.y);
  const float r = std::min(sliceBorder_.z * sliceScale_, half.x), t = std::min(sliceBorder_.w * sliceScale_, half.y);
  const float xs[4] = {rect.min.x, rect.min.x + l, rect.max().x - r, rect.max().x};
  const float ys[4] = {rect.min.y, rect.min.y + b, rect.max().y - t, rect.max().y};
  // Texture cuts use the unclamped borders, so a clamped corner is squeezed rather than cropped. A
  // border of 40 on a sprite 100 pixels wide cuts at 0.4 and 0.6.
  const float us[4] = {0.0f, sliceBorder_.x / px.x, 1.0f - sliceBorder_.z / px.x, 1.0f};
  // v runs down the sprite, so the bottom row reads its last texels.
  const float vs[4] = {1.0f, 1.0f - sliceBorder_.y / px.y, sliceBorder_.w / px.y, 0.0f};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const UiRect cell{{xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}};
      if (cell.size.x <= 0.0f || cell.size.y <= 0.0f) continue;
      // vs falls as j rises, so the smaller v is at j + 1 and the height stays positive. With a
      // bottom border of 20 in 100 pixels, the bottom row covers v from 0.8 to 1.
      const UiRect uv{{us[i], vs[j + 1]}, {us[i + 1] - us[i], vs[j] - vs[j + 1]}};
      mesh.AddRect(frame.toCanvas, cell, {color, 0.0f, 0.0f, sprite_, uv});
    }
  }
}

}  // namespace gf
