// A line of text on a scene object, in world space: centred vertically on the object's origin,
// aligned horizontally about it, facing the camera unless told otherwise (so labels on turning
// gears stay upright). Any script the installed Noto fonts cover (Latin, Cyrillic, Thai, CJK).
#pragma once

#include "platform/Component.h"
#include "platform/render/TextAlign.h"

#include <glm/vec4.hpp>

#include <string>

namespace gf {

class TextMesh : public Component {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string utf8) { text_ = std::move(utf8); }
  // Height of one em in world units (before the object's scale); typically 0.3 on a gear.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& color) { color_ = color; }
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign align) { align_ = align; }
  bool bold() const { return bold_; }
  void SetBold(bool value) { bold_ = value; }
  // true: the text turns with the camera; false: with its object (laid out in local x-y, facing −z).
  bool faceCamera() const { return faceCamera_; }
  void SetFaceCamera(bool value) { faceCamera_ = value; }

 private:
  std::string text_;
  float fontSize_ = 0.3f;
  glm::vec4 color_{1.0f};
  TextAlign align_ = TextAlign::Center;
  bool bold_ = true;
  bool faceCamera_ = true;
};

}  // namespace gf
