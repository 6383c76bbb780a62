#include "platform/ui/UiTrail.h"

#include "platform/ui/UiChanges.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiMesh.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

namespace gf {

void UiTrail::Advance(float dt, glm::vec2 canvasPoint) {
  InterfaceChanged();
  for (std::size_t i = 0; i < count_; ++i) points_[Slot(i)].age += dt;
  while (count_ > 0 && points_[first_].age > lifeTime) {
    first_ = (first_ + 1) % Capacity;
    --count_;
  }
  if (count_ > 0 && glm::distance(point(count_ - 1), canvasPoint) < minDistance) return;
  if (count_ == Capacity) {  // full: the oldest makes room
    first_ = (first_ + 1) % Capacity;
    --count_;
  }
  points_[Slot(count_)] = {canvasPoint, 0.0f};
  ++count_;
}

namespace {
// 1 at the newest point, 0 where a point expires.
float Freshness(float age, float lifeTime) { return lifeTime > 0.0f ? std::clamp(1.0f - age / lifeTime, 0.0f, 1.0f) : 0.0f; }
}  // namespace

float UiTrail::AlphaAt(float age) const {
  const float fresh = Freshness(age, lifeTime);
  return fresh * fresh;  // the tail thins out quickly, so the streak reads as motion
}

float UiTrail::WidthAt(float age) const {
  return endWidth + (startWidth - endWidth) * Freshness(age, lifeTime);
}

void UiTrail::Build(const UiFrame& frame, UiMesh& mesh) const {
  if (count_ == 0 || frame.Shade(color()).a <= 0.0f) return;
  ui_changes::KeepBuilding();  // its look follows fields set directly (lifeTime, widths)
  if (count_ == 1) {
    BuildDot(frame, point(0), age(0), mesh);
    return;
  }
  for (std::size_t i = 0; i + 1 < count_; ++i) BuildSegment(frame, points_[Slot(i)], points_[Slot(i + 1)], mesh);
}

// Dots close enough to overlap, so the streak reads as one stroke; the end dot belongs to the
// next segment, except the newest.
void UiTrail::BuildSegment(const UiFrame& frame, const Point& from, const Point& to, UiMesh& mesh) const {
  constexpr int MaxDots = 24;
  const float spacing = std::max(0.3f * WidthAt(to.age), 1.0f);
  const int dots = std::clamp(int(std::ceil(glm::distance(from.position, to.position) / spacing)), 1, MaxDots);
  const bool newest = &to == &points_[Slot(count_ - 1)];
  for (int d = 0; d < dots + (newest ? 1 : 0); ++d) {
    const float t = float(d) / float(dots);
    BuildDot(frame, from.position + (to.position - from.position) * t, from.age + (to.age - from.age) * t, mesh);
  }
}

void UiTrail::BuildDot(const UiFrame& frame, glm::vec2 at, float age, UiMesh& mesh) const {
  glm::vec4 shade = frame.Shade(color());
  shade.a *= AlphaAt(age);
  if (shade.a <= 0.0f) return;
  const float width = WidthAt(age);
  // The points are canvas points already, whatever the element's own frame.
  const float core = 0.5f * width;
  mesh.AddRect(glm::mat4(1.0f), {at - glm::vec2(0.5f * core), glm::vec2(core)}, {shade, 0.5f * core, 0.25f * width});
}

}  // namespace gf
