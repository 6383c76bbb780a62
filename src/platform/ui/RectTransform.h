// The rectangle of an interface element, laid out in its parent's rectangle the way phone
// layouts are authored: anchors (fractions of the parent, (0, 0) bottom-left, (1, 1) top-right)
// that the element's corners follow, a pivot (fraction of the element) that the anchored
// position places and that scaling keeps still, and a size delta added to the anchored span.
// The object's Transform still applies on top (local position in canvas units, rotation about
// z, scale about the pivot), so tweens that move, scale or turn objects work on elements too.
// An object in a canvas without a RectTransform fills its parent.
#pragma once

#include "platform/Component.h"
#include "platform/ui/UiRect.h"

#include <glm/vec2.hpp>

#include <optional>

namespace gf {

struct RectLayout {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};  // of the pivot from its anchor point, canvas units
  glm::vec2 sizeDelta{100.0f};       // canvas units added to the anchored span

  bool operator==(const RectLayout&) const = default;
};

// Where an element sits in its parent: the pivot's position in the parent's space and the
// element's own size.
struct RectPlacement {
  glm::vec2 pivotPosition{0.0f};
  glm::vec2 size{0.0f};
  // The element's rectangle in the parent's space, before the Transform's offset and scale.
  UiRect Rect(glm::vec2 pivot) const { return {pivotPosition - pivot * size, size}; }
};

RectPlacement PlaceInParent(const RectLayout& layout, const UiRect& parent);

class RectTransform : public Component {
 public:
  const RectLayout& layout() const { return layout_; }
  void SetLayout(const RectLayout& layout) { ChangeDrawn(layout_, layout); }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    ChangeDrawn(layout_.anchorMin, min);
    ChangeDrawn(layout_.anchorMax, max);
  }
  void SetPivot(glm::vec2 pivot) { ChangeDrawn(layout_.pivot, pivot); }
  void SetAnchoredPosition(glm::vec2 p) { ChangeDrawn(layout_.anchoredPosition, p); }
  void SetSizeDelta(glm::vec2 s) { ChangeDrawn(layout_.sizeDelta, s); }
  // Corners on the parent's corners, inset by the given margins (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // Bounds in its canvas's units (rotation widens them); nothing when not under a canvas.
  std::optional<UiRect> CanvasRect() const;
  // Bounds in drawable pixels (x right, y down from the top-left), for screen-space canvases
  // through the current screen size, for world-space ones through the main camera.
  std::optional<UiRect> ScreenRect() const;

 private:
  RectLayout layout_;
};

}  // namespace gf
