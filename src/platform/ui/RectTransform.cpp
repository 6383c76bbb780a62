/*
 * Turns anchors, pivot and size delta into a rectangle within the parent, and reports where an
 * element ends up from a frame fetched on each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFrame.h"

namespace gf {

RectPlacement PlaceInParent(const RectLayout& l, const UiRect& parent) {
  // Centre anchors in a parent spanning 0 to 200 give lo = hi = 100; position 10 and delta 100
  // then put the pivot at 110 with width 100.
  const glm::vec2 lo = parent.min + l.anchorMin * parent.size;
  const glm::vec2 hi = parent.min + l.anchorMax * parent.size;
  return {lo + (hi - lo) * l.pivot + l.anchoredPosition, (hi - lo) + l.sizeDelta};
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  RectLayout l = layout_;
  l.anchorMin = {0.0f, 0.0f};
  l.anchorMax = {1.0f, 1.0f};
  // The anchored span is the whole parent here, so margins of 10 and 30 in a width of 200 leave
  // 160.
  l.sizeDelta = {-(left + right), -(bottom + top)};
  // The insets move the pivot in proportion to where it sits.
  l.anchoredPosition = {left * (1.0f - l.pivot.x) - right * l.pivot.x, bottom * (1.0f - l.pivot.y) - top * l.pivot.y};
  SetLayout(l);
}

std::optional<UiRect> RectTransform::CanvasRect() const {
  const auto frame = FrameOf(gameObject(), app::ScreenSize());
  if (!frame) return std::nullopt;
  return frame->CanvasBounds();
}

std::optional<UiRect> RectTransform::ScreenRect() const {
  const glm::ivec2 screen = app::ScreenSize();
  const auto frame = FrameOf(gameObject(), screen);
  if (!frame) return std::nullopt;
  const UiRect& r = frame->rect;
  glm::vec2 lo(1e30f), hi(-1e30f);
  // Rotation can make any corner the extreme one, so all four are projected; if one has no pixel,
  // there are no bounds.
  for (glm::vec2 corner : {r.min, r.max(), glm::vec2(r.min.x, r.max().y), glm::vec2(r.max().x, r.min.y)}) {
    const auto p = frame->canvas->ToPixels(glm::vec2(frame->toCanvas * glm::vec4(corner, 0.0f, 1.0f)), screen);
    if (!p) return std::nullopt;
    lo = glm::min(lo, *p);
    hi = glm::max(hi, *p);
  }
  return UiRect{lo, hi - lo};
}

}  // namespace gf
