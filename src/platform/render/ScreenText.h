// A line of text drawn over the 3D scene, centred vertically on its anchor point and aligned
// horizontally about it. Shares the screen pass (and its order) with ScreenQuad.
#pragma once

#include "platform/Component.h"
#include "platform/render/ScreenUnits.h"
#include "platform/render/TextAlign.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace gf {

class ScreenText : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string utf8) { text_ = std::move(utf8); }
  void SetAnchor(glm::vec2 anchor, ScreenUnits units = ScreenUnits::Pixels) {
    anchor_ = anchor;
    units_ = units;
  }
  glm::vec2 PixelAnchor(glm::ivec2 screen) const { return ToPixels(anchor_, units_, screen); }
  float fontSize() const { return fontSize_; }  // pixels per em
  void SetFontSize(float pixels) { fontSize_ = pixels; }
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& color) { color_ = color; }
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign align) { align_ = align; }
  bool bold() const { return bold_; }
  void SetBold(bool value) { bold_ = value; }
  int order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

 private:
  std::string text_;
  glm::vec2 anchor_{0.5f};
  ScreenUnits units_ = ScreenUnits::Fraction;
  float fontSize_ = 32.0f;
  glm::vec4 color_{1.0f};
  TextAlign align_ = TextAlign::Center;
  bool bold_ = false;
  int order_ = 0;
};

}  // namespace gf
