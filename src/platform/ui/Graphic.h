// The base of everything an interface element draws (images, texts): a colour, and whether it
// is a target of hit tests (the top-most target under the pointer receives the tap).
#pragma once

#include "platform/Component.h"

#include <glm/vec4.hpp>

namespace gf {

class UiMesh;
struct UiFrame;

class Graphic : public Component {
 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& color) { ChangeDrawn(color_, color); }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { ChangeDrawn(color_.a, a); }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // Appends the graphic's triangles for its element's frame.
  virtual void Build(const UiFrame& frame, UiMesh& mesh) const = 0;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

 private:
  glm::vec4 color_{1.0f};
  bool raycastTarget_;
};

}  // namespace gf
