/*
 * Builds the triangles of a partly filled unit square, with y up, which the caller maps onto its
 * own rectangle. Horizontal and vertical fills are one quad set against an edge. A radial fill is
 * a fan around the centre, with its points placed by Boundary.
 */
#include "platform/ui/ImageFill.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gf {
namespace {

void AddQuad(glm::vec2 lo, glm::vec2 hi, std::vector<glm::vec2>& out) {
  // Two triangles that share the diagonal from lo to hi, both counter-clockwise with y up.
  out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
}

glm::vec2 StartDirection(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Left: return {-1.0f, 0.0f};
    case FillOrigin::Right: return {1.0f, 0.0f};
    case FillOrigin::Bottom: return {0.0f, -1.0f};
    case FillOrigin::Top: break;
  }
  return {0.0f, 1.0f};
}

// Where the ray from the centre at angle degrees (from the start, in the sweep's sense) leaves
// the square.
glm::vec2 Boundary(glm::vec2 start, float degrees, bool clockwise) {
  // Positive angles turn counter-clockwise with y up, so a clockwise sweep negates them.
  const float a = degrees * std::numbers::pi_v<float> / 180.0f * (clockwise ? -1.0f : 1.0f);
  const glm::vec2 d(start.x * std::cos(a) - start.y * std::sin(a), start.x * std::sin(a) + start.y * std::cos(a));
  // Scales the direction until its larger component is 0.5, which lands on an edge. From the top,
  // 45 clockwise gives (0.707, 0.707) and so the corner (1, 1).
  return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

}  // namespace

void FillTriangles(FillMethod method, FillOrigin origin, float amount, bool clockwise, std::vector<glm::vec2>& out) {
  out.clear();
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  switch (method) {
    case FillMethod::Horizontal:
      // Only Right changes the side; any other origin fills from the left.
      origin == FillOrigin::Right ? AddQuad({1.0f - amount, 0.0f}, {1.0f, 1.0f}, out)
                                  : AddQuad({0.0f, 0.0f}, {amount, 1.0f}, out);
      return;
    case FillMethod::Vertical:
      origin == FillOrigin::Top ? AddQuad({0.0f, 1.0f - amount}, {1.0f, 1.0f}, out)
                                : AddQuad({0.0f, 0.0f}, {1.0f, amount}, out);
      return;
    case FillMethod::Radial: break;
  }
  const glm::vec2 start = StartDirection(origin), centre(0.5f);
  const float sweep = amount * 360.0f;
  // The square's corners lie 45 degrees either side of each edge's middle.
  glm::vec2 previous = Boundary(start, 0.0f, clockwise);
  // The fan needs a point at each corner it passes, or a straight edge would cut the corner off.
  // An amount of 0.4 sweeps 144 degrees, passing 45 and 135, and so makes three triangles.
  for (float corner = 45.0f; corner < sweep; corner += 90.0f) {
    const glm::vec2 next = Boundary(start, corner, clockwise);
    out.insert(out.end(), {centre, previous, next});
    previous = next;
  }
  // Closes the fan at the exact angle. The strict comparison above leaves a sweep that ends on a
  // corner to this line, so no empty triangle is added.
  out.insert(out.end(), {centre, previous, Boundary(start, sweep, clockwise)});
}

}  // namespace gf
