// A filled rectangle drawn over the 3D scene (backgrounds, panels, bars), optionally with round
// corners. Screen items draw by ascending order, then in hierarchy order; texts share the pass.
#pragma once

#include "platform/Component.h"
#include "platform/render/ScreenUnits.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace gf {

class ScreenQuad : public Component {
 public:
  // Top-left corner and size, both in the given units.
  void SetRect(glm::vec2 position, glm::vec2 size, ScreenUnits units = ScreenUnits::Pixels);
  glm::vec2 position() const { return position_; }
  glm::vec2 size() const { return size_; }
  ScreenUnits units() const { return units_; }
  glm::vec2 PixelPosition(glm::ivec2 screen) const { return ToPixels(position_, units_, screen); }
  glm::vec2 PixelSize(glm::ivec2 screen) const { return ToPixels(size_, units_, screen); }

  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& color) { color_ = color; }
  float cornerRadius() const { return cornerRadius_; }  // pixels
  void SetCornerRadius(float pixels) { cornerRadius_ = pixels; }
  int order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

 private:
  glm::vec2 position_{0.0f};
  glm::vec2 size_{1.0f};
  ScreenUnits units_ = ScreenUnits::Fraction;
  glm::vec4 color_{1.0f};
  float cornerRadius_ = 0.0f;
  int order_ = 0;
};

}  // namespace gf
