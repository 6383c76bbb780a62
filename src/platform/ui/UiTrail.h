// A fading streak behind a moving element (the dragging guide finger): a fixed ring of the
// element's recent canvas points, drawn oldest first as soft round dots laid along the path,
// thinning and fading with age. The owner feeds it once a frame and clears it when the motion
// jumps, so no streak crosses the screen.
#pragma once

#include "platform/ui/Graphic.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstddef>

namespace gf {

class UiTrail : public Graphic {
 public:
  static constexpr std::size_t Capacity = 48;

  UiTrail() : Graphic(false) {}

  // Ages every point by dt, forgets those older than lifeTime, and keeps canvasPoint when it is
  // the first or has moved at least minDistance from the newest.
  void Advance(float dt, glm::vec2 canvasPoint);
  void Clear() {
    if (count_ > 0) InterfaceChanged();
    count_ = 0;
  }

  std::size_t count() const { return count_; }
  // From the oldest (0) to the newest.
  glm::vec2 point(std::size_t i) const { return points_[Slot(i)].position; }
  float age(std::size_t i) const { return points_[Slot(i)].age; }
  // Alpha and width of a point of this age: the newest is opaque and full width.
  float AlphaAt(float age) const;
  float WidthAt(float age) const;

  float lifeTime = 0.45f;     // seconds
  float startWidth = 64.0f;   // canvas units, at the newest point
  float endWidth = 14.0f;     // at the oldest
  float minDistance = 4.0f;   // canvas units

  void Build(const UiFrame& frame, UiMesh& mesh) const override;

 private:
  struct Point {
    glm::vec2 position{0.0f};
    float age = 0.0f;
  };
  std::size_t Slot(std::size_t i) const { return (first_ + i) % Capacity; }
  void BuildSegment(const UiFrame& frame, const Point& from, const Point& to, UiMesh& mesh) const;
  void BuildDot(const UiFrame& frame, glm::vec2 at, float age, UiMesh& mesh) const;

  std::array<Point, Capacity> points_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace gf
