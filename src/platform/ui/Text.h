// A text in an element's rectangle: wrapped to its width at the places the language allows,
// aligned horizontally and vertically, with colour tags, line feeds, and an outline or a drop
// shadow so it stays legible over busy backgrounds. Sizes are canvas units.
#pragma once

#include "platform/render/TextAlign.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace gf {

enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
 public:
  Text() : Graphic(false) {}
  explicit Text(std::string utf8) : Graphic(false), text_(std::move(utf8)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string utf8);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool bold() const { return bold_; }
  void SetBold(bool value);
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign align);
  VerticalAlign verticalAlign() const { return verticalAlign_; }
  void SetVerticalAlign(VerticalAlign align) { ChangeDrawn(verticalAlign_, align); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool richText() const { return richText_; }
  void SetRichText(bool value);
  bool wrap() const { return wrap_; }
  void SetWrap(bool value);

  // Outline around the glyphs (a = 0: none); width as a fraction of the glyph's edge band, 0..0.4.
  void SetOutline(const glm::vec4& color, float width) {
    ChangeDrawn(outlineColor_, color);
    ChangeDrawn(outlineWidth_, width);
  }
  // A copy drawn behind, offset in canvas units (y up); a = 0: none.
  void SetShadow(const glm::vec4& color, glm::vec2 offset) {
    ChangeDrawn(shadowColor_, color);
    ChangeDrawn(shadowOffset_, offset);
  }

  // One line that shrinks to fit its rectangle instead of wrapping, down to minSize (a label
  // or title whose length differs from language to language); 0: off.
  float shrinkToFit() const { return minFitSize_; }
  void SetShrinkToFit(float minSize);
  // The size drawn in a rectangle of this size: fontSize, or less when shrinking to fit.
  float FittedSize(glm::vec2 box) const;

  // The laid-out block for a rectangle width (canvas units), kept until something changes.
  const TextBlock& Layout(float width) const;
  void Build(const UiFrame& frame, UiMesh& mesh) const override;

 private:
  void Invalidate() { laidWidth_ = -1.0f; }

  std::string text_;
  float fontSize_ = 32.0f;
  bool bold_ = false;
  TextAlign align_ = TextAlign::Center;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  bool wrap_ = true;
  float minFitSize_ = 0.0f;
  glm::vec4 outlineColor_{0.0f};
  float outlineWidth_ = 0.15f;
  glm::vec4 shadowColor_{0.0f};
  glm::vec2 shadowOffset_{0.0f};

  mutable TextBlock block_;
  mutable float laidWidth_ = -1.0f;
};

}  // namespace gf
