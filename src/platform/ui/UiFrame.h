// An element as its canvas sees it: the matrix from the element's own space (origin at its
// pivot, canvas units) into canvas space, its rectangle in its own space, and what it inherits
// from above (group alpha, hit-test blocking, interactability, the button tint and the
// animation colour). Frames are computed top-down; one element's frame walks up to its canvas.
#pragma once

#include "platform/ui/UiRect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace gf {

class Canvas;
class GameObject;

struct UiFrame {
  const Canvas* canvas = nullptr;
  glm::mat4 toCanvas{1.0f};
  UiRect rect;  // in the element's own space: min = -pivot * size
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool interactable = true;
  glm::vec4 tint{1.0f};     // multiplies colours (button states)
  glm::vec4 overlay{0.0f};  // rgb blended over colours by a (the "RED" flash)

  // Canvas point to the element's own space (for hit tests).
  glm::vec2 ToLocal(glm::vec2 canvasPoint) const;
  bool Contains(glm::vec2 canvasPoint) const { return rect.Contains(ToLocal(canvasPoint)); }
  // Bounds of the element's rectangle in canvas space.
  UiRect CanvasBounds() const;
  // A colour as drawn: overlay, tint and alpha applied.
  glm::vec4 Shade(const glm::vec4& color) const;
};

// The canvas's own frame: its whole rectangle, pivot at the lower-left.
UiFrame RootFrame(const Canvas& canvas, glm::ivec2 screen);
// A child's frame from its parent's.
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
// The frame of any object under a canvas; nothing when it is under none.
std::optional<UiFrame> FrameOf(const GameObject& object, glm::ivec2 screen);

}  // namespace gf
