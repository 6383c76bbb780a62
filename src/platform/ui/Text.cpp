/*
 * Lays a string out in ems, keeps the block for the last width asked for, and scales it to canvas
 * units when drawing. Setters that affect the layout drop the kept block through Invalidate;
 * outline, shadow and vertical alignment are read only in Build and leave it alone. Build draws
 * every shadow glyph before the first face, so no shadow covers a neighbouring letter.
 */
#include "platform/ui/Text.h"

#include "platform/ui/UiFrame.h"
#include "platform/ui/UiMesh.h"

#include <algorithm>

namespace gf {
namespace {

float Fraction(TextAlign a) { return a == TextAlign::Left ? 0.0f : a == TextAlign::Center ? 0.5f : 1.0f; }

}  // namespace

void Text::SetText(std::string utf8) {
  if (ChangeDrawn(text_, utf8)) Invalidate();
}
void Text::SetFontSize(float size) {
  if (ChangeDrawn(fontSize_, size)) Invalidate();
}
void Text::SetBold(bool value) {
  if (ChangeDrawn(bold_, value)) Invalidate();
}
void Text::SetAlign(TextAlign align) {
  if (ChangeDrawn(align_, align)) Invalidate();
}
void Text::SetLineSpacing(float spacing) {
  if (ChangeDrawn(lineSpacing_, spacing)) Invalidate();
}
void Text::SetRichText(bool value) {
  if (ChangeDrawn(richText_, value)) Invalidate();
}
void Text::SetWrap(bool value) {
  if (ChangeDrawn(wrap_, value)) Invalidate();
}

void Text::SetShrinkToFit(float minSize) {
  if (ChangeDrawn(minFitSize_, minSize)) Invalidate();
}

float Text::FittedSize(glm::vec2 box) const {
  if (minFitSize_ <= 0.0f || fontSize_ <= 0.0f) return fontSize_;
  const TextBlock& block = Layout(box.x);
  float size = fontSize_;
  // The block is in ems, so box over block is a font size: 10 ems in a width of 200 allow 20. The
  // minimum wins over the fit, but is capped at fontSize_ so that it never enlarges the text.
  if (block.width > 0.0f) size = std::min(size, box.x / block.width);
  if (block.height > 0.0f) size = std::min(size, box.y / block.height);
  return std::max(size, std::min(minFitSize_, fontSize_));
}

const TextBlock& Text::Layout(float width) const {
  // Width is the only key, so a setter whose value is used below must call Invalidate. That
  // includes the font size: a width of 320 is 10 ems at size 32 but 8 at size 40.
  if (laidWidth_ == width) return block_;
  laidWidth_ = width;
  TextLayoutOptions options;
  options.maxWidth = wrap_ && minFitSize_ <= 0.0f && fontSize_ > 0.0f ? width / fontSize_ : 0.0f;
  options.bold = bold_;
  options.lineSpacing = lineSpacing_;
  options.align = align_;
  // Colours come in at draw time; the layout keeps the tags' colours and marks the rest.
  options.color = glm::vec4(-1.0f);
  block_ = LayoutText(richText_ ? ParseRichText(text_) : PlainText(text_), options);
  return block_;
}

void Text::Build(const UiFrame& frame, UiMesh& mesh) const {
  if (text_.empty() || fontSize_ <= 0.0f) return;
  const UiRect& r = frame.rect;
  const TextBlock& block = Layout(r.size.x);
  const float em = FittedSize(r.size);
  glm::vec2 origin(r.min.x, r.max().y);
  // An unwrapped block was laid out without a width to align in, so the whole block shifts here:
  // 200 wide in 300, it moves 50 when centred.
  if (!wrap_ || minFitSize_ > 0.0f) origin.x += (r.size.x - block.width * em) * Fraction(align_);
  const float h = block.height * em;
  // The origin is the block's top and y points up, so a height of 40 centred on 50 starts at 70.
  if (verticalAlign_ == VerticalAlign::Middle) origin.y = r.center().y + 0.5f * h;
  if (verticalAlign_ == VerticalAlign::Bottom) origin.y = r.min.y + h;

  // Negative red is the mark Layout gives to glyphs outside colour tags.
  auto colorOf = [&](const LaidGlyph& g) { return g.color.r < 0.0f ? color() : g.color; };
  if (shadowColor_.a > 0.0f) {
    for (const LaidGlyph& g : block.glyphs) {
      glm::vec4 c = shadowColor_;
      // The shadow fades with its glyph, so a half transparent letter has a half as strong shadow.
      c.a *= colorOf(g).a;
      mesh.AddGlyph(frame.toCanvas, g.font, g.glyph, origin + shadowOffset_ + g.pen * em, em, frame.Shade(c),
                    glm::vec4(0.0f), 0.0f);
    }
  }
  // The outline takes the inherited alpha but skips Shade, so tint and overlay do not reach it.
  glm::vec4 outline = outlineColor_;
  outline.a *= frame.alpha;
  for (const LaidGlyph& g : block.glyphs) {
    mesh.AddGlyph(frame.toCanvas, g.font, g.glyph, origin + g.pen * em, em, frame.Shade(colorOf(g)), outline,
                  outlineColor_.a > 0.0f ? outlineWidth_ : 0.0f);
  }
}

}  // namespace gf
