/*
 * Cuts a round hole out of a rectangle and returns the rest as a ring of wedges. IrisOf reads the
 * process and centre from a material and passes them to IrisTriangles, which casts rays from the
 * centre: ToBoundary gives a ray's outer end, the hole's radius its inner end. Lengths stay in
 * canvas units until the last division by size.
 */
#include "platform/ui/IrisCull.h"

#include "platform/render/Material.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace gf {

namespace {

constexpr int kSegments = 72;

// How far a ray from c along dir runs inside the box [0, size].
float ToBoundary(glm::vec2 c, glm::vec2 dir, glm::vec2 size) {
  float t = 1e30f;
  for (int axis = 0; axis < 2; ++axis) {
    // An axis the ray barely moves along is skipped, as it would divide by almost zero. From (50,
    // 50) in a 200 by 100 box, direction (1, 0) gives 150.
    if (dir[axis] > 1e-6f) t = std::min(t, (size[axis] - c[axis]) / dir[axis]);
    if (dir[axis] < -1e-6f) t = std::min(t, -c[axis] / dir[axis]);
  }
  return std::max(t, 0.0f);
}

}  // namespace

void IrisTriangles(glm::vec2 size, glm::vec2 center, float process, std::vector<glm::vec2>& out) {
  out.clear();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const glm::vec2 c = glm::clamp(center, glm::vec2(0.0f), glm::vec2(1.0f)) * size;
  float farthest = 0.0f;
  for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(size.x, 0.0f), size, glm::vec2(0.0f, size.y)}) {
    farthest = std::max(farthest, glm::distance(c, corner));
  }
  // Scaled by the farthest corner so that 1 clears everything: 200 by 100 about its middle gives
  // 111.8, and a process of 0.5 a radius of 55.9.
  const float radius = std::clamp(process, 0.0f, 1.0f) * farthest;
  if (radius >= farthest) return;
  // The corners' own angles among the rays keep every wedge on one straight edge.
  std::vector<float> angles;
  for (int i = 0; i < kSegments; ++i) angles.push_back(glm::two_pi<float>() * float(i) / kSegments);
  for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(size.x, 0.0f), size, glm::vec2(0.0f, size.y)}) {
    const glm::vec2 d = corner - c;
    // A corner lying on the centre has no direction, so it adds no ray.
    if (glm::length(d) > 1e-4f) angles.push_back(std::fmod(std::atan2(d.y, d.x) + glm::two_pi<float>(), glm::two_pi<float>()));
  }
  std::sort(angles.begin(), angles.end());
  // The first ray again, one turn later, closes the ring.
  angles.push_back(angles.front() + glm::two_pi<float>());
  const auto point = [&](float angle, bool outer) {
    const glm::vec2 dir(std::cos(angle), std::sin(angle));
    const float edge = ToBoundary(c, dir, size);
    return (c + dir * (outer ? edge : std::min(radius, edge))) / size;
  };
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const glm::vec2 a0 = point(angles[i], false), a1 = point(angles[i + 1], false);
    const glm::vec2 b0 = point(angles[i], true), b1 = point(angles[i + 1], true);
    // Exact comparison works because both ends come from the same edge distance once the radius
    // exceeds it.
    if (a0 == b0 && a1 == b1) continue;  // the hole reaches past the edge here
    out.insert(out.end(), {a0, b0, b1, a0, b1, a1});
  }
}

// On false, out is left untouched; true with an empty out means there is nothing to draw.
bool IrisOf(const Material& material, glm::vec2 size, std::vector<glm::vec2>& out) {
  if (!material.HasFloat(kCullProcess)) return false;
  const glm::vec2 center(material.GetFloat(kCullCenterX, 0.5f), material.GetFloat(kCullCenterY, 0.5f));
  IrisTriangles(size, center, material.GetFloat(kCullProcess), out);
  return true;
}

}  // namespace gf
