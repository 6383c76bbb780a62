// A coloured rectangle: plain or with rounded corners and a soft drop shadow when it has no
// sprite (procedural panels and buttons), a sprite stretched over the rectangle, a nine-slice
// sprite for panels (the borders keep their size, the middle stretches), or a sprite or colour
// partly filled (bars, the radial timer of a button).
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string_view>

namespace gf {

class Material;
class Sprite;

enum class ImageType { Simple, Sliced, Filled };

class Image final : public Graphic {
 public:
  Image() : Graphic(true) {}

  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { ChangeDrawn(sprite_, sprite); }
  // By name through the sprite library; an unknown name leaves no sprite (logged there).
  void SetSprite(std::string_view name);

  ImageType type() const { return type_; }
  void SetType(ImageType type) { ChangeDrawn(type_, type); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { ChangeDrawn(fillAmount_, amount < 0.0f ? 0.0f : amount > 1.0f ? 1.0f : amount); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { ChangeDrawn(fillMethod_, method); }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { ChangeDrawn(fillOrigin_, origin); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { ChangeDrawn(fillClockwise_, value); }

  float cornerRadius() const { return cornerRadius_; }  // canvas units
  void SetCornerRadius(float radius) { ChangeDrawn(cornerRadius_, radius); }
  // Nine-slice borders in sprite pixels: left, bottom, right, top.
  const glm::vec4& sliceBorder() const { return sliceBorder_; }
  void SetSliceBorder(const glm::vec4& border) { ChangeDrawn(sliceBorder_, border); }
  // Canvas units per sprite pixel for the slice borders (0.5 for sprites drawn at twice size).
  float sliceScale() const { return sliceScale_; }
  void SetSliceScale(float scale) { ChangeDrawn(sliceScale_, scale); }
  // Keeps the sprite's proportions, centred in the rectangle (icons).
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { ChangeDrawn(preserveAspect_, value); }

  // A soft shadow behind the shape (a = 0: none); offset in canvas units, y up.
  void SetShadow(const glm::vec4& color, glm::vec2 offset, float softness) {
    ChangeDrawn(shadowColor_, color);
    ChangeDrawn(shadowOffset_, offset);
    ChangeDrawn(shadowSoftness_, softness);
  }

  // A material with "_CullProcess" draws the image as an iris (IrisCull.h); none: plain. The
  // material's values change without the image knowing, so an image with one is built each frame.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { ChangeDrawn(material_, material); }

  void Build(const UiFrame& frame, UiMesh& mesh) const override;

 private:
  UiRect DrawnRect(const UiRect& rect) const;
  void BuildSliced(const UiFrame& frame, const UiRect& rect, const glm::vec4& color, UiMesh& mesh) const;

  const Sprite* sprite_ = nullptr;
  ImageType type_ = ImageType::Simple;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Radial;
  FillOrigin fillOrigin_ = FillOrigin::Top;
  bool fillClockwise_ = true;
  float cornerRadius_ = 0.0f;
  glm::vec4 sliceBorder_{0.0f};
  float sliceScale_ = 1.0f;
  bool preserveAspect_ = false;
  glm::vec4 shadowColor_{0.0f};
  glm::vec2 shadowOffset_{0.0f};
  float shadowSoftness_ = 0.0f;
  std::shared_ptr<Material> material_;
};

}  // namespace gf
