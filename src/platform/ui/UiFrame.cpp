/*
 * Computes where an element lies on its canvas and how its colours and input are affected from
 * above. FrameOf finds the canvas, FrameBelow recurses up to it, and on the way back ChildFrame
 * runs once per level, starting from RootFrame. Each level copies its parent's frame and folds in
 * its own layout, animation, group and button.
 */
#include "platform/ui/UiFrame.h"

#include "platform/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace gf {
namespace {

// What an object without a RectTransform gets: its parent's whole rectangle.
RectLayout FillParent() {
  RectLayout l;
  l.anchorMin = {0.0f, 0.0f};
  l.anchorMax = {1.0f, 1.0f};
  l.sizeDelta = {0.0f, 0.0f};
  return l;
}

}  // namespace

glm::vec2 UiFrame::ToLocal(glm::vec2 canvasPoint) const {
  return glm::vec2(glm::inverse(toCanvas) * glm::vec4(canvasPoint, 0.0f, 1.0f));
}

UiRect UiFrame::CanvasBounds() const {
  glm::vec2 lo(1e30f), hi(-1e30f);
  // All four corners are needed because rotation can make any of them the extreme: a 100 x 100
  // square turned by 45 degrees has bounds of about 141 x 141.
  for (glm::vec2 c : {rect.min, rect.max(), glm::vec2(rect.min.x, rect.max().y), glm::vec2(rect.max().x, rect.min.y)}) {
    const glm::vec2 p(toCanvas * glm::vec4(c, 0.0f, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}

glm::vec4 UiFrame::Shade(const glm::vec4& color) const {
  glm::vec4 c = color;
  // The overlay is blended in before the tint, so a pressed button darkens the flash as well.
  // White under a half-strength red overlay becomes (1, 0.5, 0.5), and a 0.78 tint makes it (0.78,
  // 0.39, 0.39). The overlay leaves alpha alone.
  c = glm::vec4(glm::mix(glm::vec3(c), glm::vec3(overlay), overlay.a), c.a);
  c *= tint;
  c.a *= alpha;
  return c;
}

UiFrame RootFrame(const Canvas& canvas, glm::ivec2 screen) {
  UiFrame f;
  f.canvas = &canvas;
  f.rect = canvas.Rect(screen);
  if (const auto* group = canvas.gameObject().GetComponent<CanvasGroup>()) {
    f.alpha = group->alpha();
    f.blocksRaycasts = group->blocksRaycasts();
    f.interactable = group->interactable();
  }
  return f;
}

UiFrame ChildFrame(const UiFrame& parent, const GameObject& child) {
  const auto* rt = child.GetComponent<RectTransform>();
  const RectLayout layout = rt ? rt->layout() : FillParent();
  const RectPlacement place = PlaceInParent(layout, parent.rect);

  UiFrame f = parent;
  // Puts the origin at the pivot, so scale and rotation turn about it: size 200 x 100 with pivot
  // 0.5, 0.5 gives min -100, -50.
  f.rect = {-layout.pivot * place.size, place.size};
  const Transform& t = child.transform();
  glm::vec3 offset = t.localPosition();
  glm::vec3 scale = t.localScale();
  if (const auto* animator = child.GetComponent<Animator>()) {
    const AnimPose& pose = animator->pose();
    offset += glm::vec3(pose.offset, 0.0f);
    scale *= glm::vec3(pose.scale, 1.0f);
    f.alpha *= pose.alpha;
    // A visible overlay replaces the inherited one instead of mixing with it; at zero strength the
    // parent's stays.
    if (pose.overlay.a > 0.0f) f.overlay = pose.overlay;
  }
  if (const auto* group = child.GetComponent<CanvasGroup>()) {
    f.alpha *= group->alpha();
    // Flags are combined with "and", so a child group cannot switch back on what a group above has
    // switched off.
    f.blocksRaycasts = f.blocksRaycasts && group->blocksRaycasts();
    f.interactable = f.interactable && group->interactable();
  }
  // Comes after the group, because the tint depends on the final interactable flag. The children
  // inherit both tint and scale.
  if (const auto* button = child.GetComponent<Button>(); button && button->enabled()) {
    f.tint *= button->Tint(f.interactable);
    scale *= button->Scale();
  }
  // Read from the right: scale, then rotate, then move to the pivot's place in the parent. The z
  // offset is dropped to keep elements in the canvas plane.
  f.toCanvas = parent.toCanvas *
               glm::translate(glm::mat4(1.0f), glm::vec3(place.pivotPosition, 0.0f) + glm::vec3(offset.x, offset.y, 0.0f)) *
               glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), glm::vec3(scale.x, scale.y, 1.0f));
  return f;
}

namespace {
// From the canvas down to the object; recursion instead of a path list keeps the heap out of it.
UiFrame FrameBelow(const Canvas& canvas, const GameObject& at, glm::ivec2 screen) {
  // The recursion ends only at the canvas's own object, so the canvas must be the object itself or
  // one of its ancestors.
  if (&at == &canvas.gameObject()) return RootFrame(canvas, screen);
  return ChildFrame(FrameBelow(canvas, *at.parent(), screen), at);
}
}  // namespace

std::optional<UiFrame> FrameOf(const GameObject& object, glm::ivec2 screen) {
  const Canvas* canvas = Canvas::Of(object);
  if (!canvas) return std::nullopt;
  return FrameBelow(*canvas, object, screen);
}

}  // namespace gf
