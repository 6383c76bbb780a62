// Sections: prism extrusion (caps, walls) · gear and star outlines · the other shapes · sharing.
#include "platform/render/MeshBuilders.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gf {
namespace {

constexpr float kTau = glm::two_pi<float>();
// Walls whose neighbouring faces meet flatter than this share normals (round, not faceted).
const float kSmoothCos = std::cos(glm::radians(35.0f));

// Maps an outline point (u, v) at height h into the mesh's space.
struct Frame {
  glm::vec3 u, v, h;
  glm::vec3 At(glm::vec2 p, float height) const { return p.x * u + p.y * v + height * h; }
  glm::vec3 Dir(glm::vec2 d) const { return d.x * u + d.y * v; }
};
// Here u × v points along −h, while in kFacingCamera it points along +h. Builders need not care,
// because AddTriangle settles the winding from the outward direction.
const Frame kAroundY{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
const Frame kFacingCamera{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Bits to be combined; kAll is 1 + 2 + 4 + 8.
enum Faces { kTop = 1, kBottom = 2, kOuterWall = 4, kHoleWall = 8, kAll = 15 };

struct Prism {
  std::vector<glm::vec2> outline;  // closed, star-shaped about the origin, in angle order
  float hole = 0.0f;               // radius of a round hole at the centre
  float h0 = 0.0f, h1 = 0.0f;
  Frame frame = kAroundY;
  int faces = kAll;
  float bevel = 0.0f;     // a chamfer this wide and deep round the outer edge of one cap
  int bevelAt = kTop;     // that cap: kTop (h1) or kBottom (h0)
  float dome = 0.0f;      // how far the top cap's normals lean out at its edges (0: flat)
};

// Maps −extent…extent to 0…1, so the origin lands on 0.5 and a point at x = extent on 1.
glm::vec2 Uv(glm::vec2 p, float extent) { return p / (2.0f * extent) + 0.5f; }

float Extent(const std::vector<glm::vec2>& outline) {
  // The tiny start value keeps Uv from dividing by zero when every point lies at the origin.
  float r = 1e-6f;
  for (glm::vec2 p : outline) r = std::max(r, glm::length(p));
  return r;
}

// A domed cap's normals lean out at the outline and in at the hole, so a flat face shades
// as a softly rounded one: lit on the light's side, shaded on the other.
void AddCap(Mesh& m, const Prism& p, float height, const glm::vec3& normal, float dome = 0.0f) {
  const float extent = Extent(p.outline);
  const auto n = p.outline.size();
  std::vector<uint32_t> outer(n), inner(n);
  auto lean = [&](glm::vec2 q, float amount) {
    return glm::normalize(normal + amount * p.frame.Dir(glm::normalize(q)));
  };
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 q = p.outline[i];
    outer[i] = m.Add({p.frame.At(q, height), lean(q, dome), Uv(q, extent)});
    if (p.hole > 0.0f) {
      glm::vec2 r = glm::normalize(q) * p.hole;
      inner[i] = m.Add({p.frame.At(r, height), lean(q, -dome), Uv(r, extent)});
    }
  }
  const uint32_t centre =
      p.hole > 0.0f ? 0 : m.Add({p.frame.At({0, 0}, height), normal, Uv({0, 0}, extent)});
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    if (p.hole > 0.0f) {
      m.AddTriangle(outer[i], outer[j], inner[j], normal);
      m.AddTriangle(outer[i], inner[j], inner[i], normal);
    } else {
      m.AddTriangle(centre, outer[i], outer[j], normal);
    }
  }
}

// A band of quads from closed polyline a at height ha to b (as many points) at hb. Normals
// point away from the origin (toward it when inward), tilted as the band leans; neighbouring
// faces that meet flatter than kSmoothCos share them, so round bands look round.
void AddBand(Mesh& m, const std::vector<glm::vec2>& a, float ha, const std::vector<glm::vec2>& b,
             float hb, const Frame& frame, bool inward) {
  const auto n = a.size();
  // Our frames differ in handedness; this makes cross(up the band, along it) point outward.
  const float hand = -glm::dot(glm::cross(frame.h, frame.u), frame.v) * (inward ? -1.0f : 1.0f);
  std::vector<glm::vec3> faceNormal(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const glm::vec3 along = frame.At(0.5f * (a[j] + b[j]), 0.5f * (ha + hb)) -
                            frame.At(0.5f * (a[i] + b[i]), 0.5f * (ha + hb));
    const glm::vec3 up = frame.At(0.5f * (b[i] + b[j]), hb) - frame.At(0.5f * (a[i] + a[j]), ha);
    const glm::vec3 c = glm::cross(up, along) * hand;
    faceNormal[i] = glm::length(c) > 1e-12f ? glm::normalize(c) : frame.h;
  }
  auto cornerNormal = [&](size_t vertex, size_t face) {
    const glm::vec3 before = faceNormal[(vertex + n - 1) % n], after = faceNormal[vertex % n];
    return glm::dot(before, after) >= kSmoothCos ? glm::normalize(before + after)
                                                 : faceNormal[face];
  };
  float along = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const glm::vec3 na = cornerNormal(i, i), nb = cornerNormal(j, i);
    const float len = glm::length(a[j] - a[i]);
    const uint32_t a0 = m.Add({frame.At(a[i], ha), na, {along, 0}});
    const uint32_t a1 = m.Add({frame.At(b[i], hb), na, {along, 1}});
    const uint32_t b0 = m.Add({frame.At(a[j], ha), nb, {along + len, 0}});
    const uint32_t b1 = m.Add({frame.At(b[j], hb), nb, {along + len, 1}});
    m.AddTriangle(a0, b0, b1, faceNormal[i]);
    m.AddTriangle(a0, b1, a1, faceNormal[i]);
    along += len;
  }
}

// The outline moved inward by d along its corners' bisectors (mitred, at most 2d per corner).
std::vector<glm::vec2> Inset(const std::vector<glm::vec2>& line, float d) {
  const auto n = line.size();
  auto edgeNormal = [&](size_t i) {  // outward normal of the edge from point i to i + 1
    const glm::vec2 e = line[(i + 1) % n] - line[i];
    glm::vec2 normal = glm::normalize(glm::vec2(e.y, -e.x));
    return glm::dot(normal, line[i] + line[(i + 1) % n]) < 0.0f ? -normal : normal;
  };
  std::vector<glm::vec2> inset(n);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 before = edgeNormal((i + n - 1) % n), after = edgeNormal(i);
    const glm::vec2 bisector = glm::normalize(before + after);
    const float miter = std::min(d / std::max(glm::dot(bisector, after), 0.5f), 2.0f * d);
    inset[i] = line[i] - bisector * miter;
  }
  return inset;
}

void AddPrism(Mesh& m, const Prism& p) {
  const bool bevelTop = p.bevel > 0.0f && p.bevelAt == kTop;
  const bool bevelBottom = p.bevel > 0.0f && p.bevelAt == kBottom;
  Prism capped = p;
  if (p.bevel > 0.0f) capped.outline = Inset(p.outline, p.bevel);
  if (p.faces & kTop) AddCap(m, bevelTop ? capped : p, p.h1, p.frame.h, p.dome);
  if (p.faces & kBottom) AddCap(m, bevelBottom ? capped : p, p.h0, -p.frame.h);
  const float w0 = bevelBottom ? p.h0 + p.bevel : p.h0, w1 = bevelTop ? p.h1 - p.bevel : p.h1;
  if (p.faces & kOuterWall) {
    AddBand(m, p.outline, w0, p.outline, w1, p.frame, false);
    if (bevelTop) AddBand(m, p.outline, w1, capped.outline, p.h1, p.frame, false);
    if (bevelBottom) AddBand(m, capped.outline, p.h0, p.outline, w0, p.frame, false);
  }
  if ((p.faces & kHoleWall) && p.hole > 0.0f) {
    std::vector<glm::vec2> hole;
    hole.reserve(p.outline.size());
    for (glm::vec2 q : p.outline) hole.push_back(glm::normalize(q) * p.hole);
    AddBand(m, hole, p.h0, hole, p.h1, p.frame, true);
  }
}

glm::vec2 Polar(float angle, float radius) {
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

std::vector<glm::vec2> Circle(float radius, int segments) {
  std::vector<glm::vec2> pts;
  segments = std::max(segments, 3);
  // The full turn is left out, since users of the outline join the last point to the first.
  for (int i = 0; i < segments; ++i) pts.push_back(Polar(kTau * float(i) / float(segments), radius));
  return pts;
}

// Points from angle a to b (both included) on a circle, in steps.
void AddArc(std::vector<glm::vec2>& pts, float a, float b, float radius, int steps) {
  for (int i = 0; i <= steps; ++i) pts.push_back(Polar(a + (b - a) * float(i) / float(steps), radius));
}

// Each tooth adds ten points, five on the tip arc and five on the root arc, in rising angle as
// Prism requires. The flanks are the straight edges between the arcs. With 12 teeth the period is
// 30°: the tip spans −4.5° to 4.5°, the root 8.1° to 21.9°, and the next tip starts at 25.5°.
std::vector<glm::vec2> GearOutline(const GearShape& s) {
  const int teeth = std::max(s.teeth, 3);
  const float period = kTau / float(teeth);
  const float root = s.pitchRadius - 0.5f * s.toothDepth, tip = s.pitchRadius + 0.5f * s.toothDepth;
  // Fractions of a period: half the tip, one flank; the root takes the rest, so teeth fit gaps.
  const float tipHalf = 0.15f * period, flank = 0.12f * period;
  std::vector<glm::vec2> pts;
  for (int k = 0; k < teeth; ++k) {
    const float c = period * float(k);
    AddArc(pts, c - tipHalf, c + tipHalf, tip, 4);
    AddArc(pts, c + tipHalf + flank, c + period - tipHalf - flank, root, 4);
  }
  return pts;
}

std::vector<glm::vec2> StarOutline(const StarShape& s) {
  const int arms = std::max(s.arms, 2);
  const float w = 0.5f * s.armWidth, step = kTau / float(arms);
  // The distance at which the edges of neighbouring arms meet. With 6 arms half a step is 30°,
  // whose sine is 0.5, so the corner lies 2w from the centre.
  const float innerCorner = w / std::sin(0.5f * step);
  // The round tip has radius w, so its centre sits that far short of armLength. For short arms the
  // centre stops at innerCorner, and the tip then reaches past armLength.
  const float tipCentre = std::max(s.armLength - w, innerCorner);
  std::vector<glm::vec2> pts;
  for (int k = 0; k < arms; ++k) {
    const float a = step * float(k);
    const glm::vec2 along = Polar(a, 1.0f), side = Polar(a + 0.5f * glm::pi<float>(), 1.0f);
    pts.push_back(Polar(a - 0.5f * step, innerCorner));
    // A half circle from one side of the arm to the other; the straight sides are the edges that
    // join it to the inner corners.
    for (int i = 0; i <= 8; ++i) {
      const float t = -0.5f * glm::pi<float>() + glm::pi<float>() * float(i) / 8.0f;
      pts.push_back(along * (tipCentre + w * std::cos(t)) + side * (w * std::sin(t)));
    }
  }
  return pts;
}

std::vector<glm::vec2> RoundedRect(glm::vec2 size, float radius, int segments) {
  const glm::vec2 half = 0.5f * size;
  // A larger radius would make the corner centres cross over.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  segments = std::max(segments, 1);
  std::vector<glm::vec2> pts;
  // One centre per quadrant in angle order, so corner c starts its arc at c quarter turns.
  const glm::vec2 centres[4] = {{half.x - radius, half.y - radius},
                                {-half.x + radius, half.y - radius},
                                {-half.x + radius, -half.y + radius},
                                {half.x - radius, -half.y + radius}};
  for (int c = 0; c < 4; ++c) {
    const float start = 0.5f * glm::pi<float>() * float(c);
    // A sharp corner is a single point: repeating it would give edges of zero length, which
    // AddWall cannot normalise.
    if (radius <= 0.0f) {
      pts.push_back(centres[c]);
      continue;
    }
    for (int i = 0; i <= segments; ++i) {
      pts.push_back(centres[c] + Polar(start + 0.5f * glm::pi<float>() * float(i) / float(segments), radius));
    }
  }
  return pts;
}

// The columns of basis are the box's axes and must be perpendicular and of unit length, since they
// also serve as normals. Each face gets four vertices of its own for flat shading, 24 in all with
// 12 triangles. Opposite faces list their corners in the same order; AddTriangle turns the winding
// where needed.
void AddBox(Mesh& m, const glm::vec3& centre, const glm::vec3& half, const glm::mat3& basis) {
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      const glm::vec3 n = basis[axis] * sign;
      const glm::vec3 a = basis[(axis + 1) % 3] * half[(axis + 1) % 3];
      const glm::vec3 b = basis[(axis + 2) % 3] * half[(axis + 2) % 3];
      const glm::vec3 f = centre + n * half[axis];
      const uint32_t i0 = m.Add({f - a - b, n, {0, 0}}), i1 = m.Add({f + a - b, n, {1, 0}});
      const uint32_t i2 = m.Add({f + a + b, n, {1, 1}}), i3 = m.Add({f - a + b, n, {0, 1}});
      m.AddTriangle(i0, i1, i2, n);
      m.AddTriangle(i0, i2, i3, n);
    }
  }
}

}  // namespace

Mesh BuildGear(const GearShape& s) {
  Mesh m;
  const float t = 0.5f * s.thickness;
  const auto outline = GearOutline(s);
  const float root = s.pitchRadius - 0.5f * s.toothDepth;
  const float hubHeight = 1.25f * t;  // the hub stands proud of the wheel
  const int faces = s.back ? kAll : kAll & ~kBottom;
  const float rimInner = std::max(root - s.rimWidth, s.hubRadius + 0.02f);
  if (s.spokes > 0 || s.webRecess > 0.0f) {
    AddPrism(m, {outline, rimInner, -t, t, kAroundY, faces, s.bevel, kTop, s.dome});
  } else {
    AddPrism(m, {outline, s.boreRadius, -t, t, kAroundY, faces, s.bevel, kTop, s.dome});
  }
  if (s.spokes > 0) {
    const float spokeHalfWidth = std::min(0.35f * s.hubRadius, 0.5f * rimInner);
    for (int k = 0; k < s.spokes; ++k) {
      const float a = kTau * float(k) / float(s.spokes);
      const glm::vec3 dir(std::cos(a), 0, std::sin(a)), side(-std::sin(a), 0, std::cos(a));
      const float from = 0.5f * s.hubRadius, to = rimInner + 0.01f;
      AddBox(m, dir * (0.5f * (from + to)), {0.5f * (to - from), 0.7f * t, spokeHalfWidth},
             glm::mat3(dir, glm::vec3(0, 1, 0), side));
    }
  } else if (s.webRecess > 0.0f) {
    // A solid web sunk below the rim's face, seen through the ring's hole.
    AddPrism(m, {Circle(rimInner + 0.005f, 48), s.boreRadius, -t, t - s.webRecess, kAroundY,
                 s.back ? kTop | kBottom : kTop});
  }
  AddPrism(m, {Circle(s.hubRadius, 32), s.boreRadius, -hubHeight, hubHeight, kAroundY, faces,
               std::min(s.bevel, 0.3f * s.hubRadius), kTop, s.dome});
  return m;
}

Mesh BuildStar(const StarShape& s) {
  Mesh m;
  const float t = 0.5f * s.thickness;
  AddPrism(m, {StarOutline(s), 0.0f, -t, t, kAroundY, kAll, s.bevel, kTop, s.dome});
  AddPrism(m, {Circle(s.hubRadius, 32), 0.0f, -1.3f * t, 1.3f * t, kAroundY, kAll, s.bevel, kTop, s.dome});
  return m;
}

Mesh BuildCylinder(const CylinderShape& s) {
  Mesh m;
  const float h = 0.5f * s.height;
  // From 11 segments on, a corner turns by less than 35° and AddWall smooths the side; with 10 it
  // turns 36° and the side stays faceted.
  AddPrism(m, {Circle(s.radius, s.segments), 0.0f, -h, h, kAroundY, kAll});
  return m;
}

// Rings from the pole at +y (or, for a front half, at −z, toward the camera) down to the far
// pole (a front half stops at its rim). Positions and normals share one grid: seamless.
Mesh BuildSphere(const SphereShape& s) {
  Mesh m;
  const bool lens = s.frontHalf;
  const int segments = std::max(s.segments, 3), rings = std::max(s.rings, 2);
  const int drawn = lens ? std::max(rings / 2, 1) : rings;
  for (int r = 0; r <= drawn; ++r) {
    const float phi = glm::pi<float>() * float(r) / float(rings);
    for (int i = 0; i <= segments; ++i) {
      const float theta = kTau * float(i) / float(segments);
      const float across = std::sin(phi) * std::cos(theta), side = std::sin(phi) * std::sin(theta);
      const glm::vec3 n = lens ? glm::vec3(across, side, -std::cos(phi)) : glm::vec3(across, std::cos(phi), side);
      const glm::vec3 p = lens ? glm::vec3(n.x, n.y, n.z * std::min(s.depthScale, 1.0f)) : n;
      m.Add({p * s.radius, n, {float(i) / float(segments), float(r) / float(rings)}});
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (int r = 0; r < drawn; ++r) {
    for (int i = 0; i < segments; ++i) {
      const uint32_t a = uint32_t(r) * row + uint32_t(i), b = a + 1, c = a + row, d = c + 1;
      const glm::vec3 out = m.vertices[a].normal + m.vertices[d].normal;
      if (r > 0) m.AddTriangle(a, b, d, out);
      if (r < rings - 1) m.AddTriangle(a, d, c, out);
    }
  }
  return m;
}

Mesh BuildBox(const BoxShape& s) {
  Mesh m;
  AddBox(m, glm::vec3(0.0f), 0.5f * s.size, glm::mat3(1.0f));
  return m;
}

Mesh BuildRoundedQuad(const RoundedQuadShape& s) {
  Mesh m;
  const auto outline = RoundedRect(s.size, s.cornerRadius, s.cornerSegments);
  Prism slab{outline, 0.0f, 0.0f, s.depth, kFacingCamera, s.depth > 0.0f ? kAll : kBottom};
  if (s.depth > 0.0f) {
    slab.bevel = std::min(s.bevel, 0.5f * s.depth);
    slab.bevelAt = kBottom;  // the front, toward the camera
  }
  AddPrism(m, slab);
  return m;
}

// Rings of one point count from the floor's edge out over the face and back down the outside:
// walked that way, every band's normal points out of the solid.
Mesh BuildRim(const RimShape& s) {
  Mesh m;
  const int segments = std::max(s.cornerSegments, 1);
  const glm::vec2 inner = s.size - 2.0f * s.width;
  const float b = std::clamp(s.bevel, 0.0f, 0.25f * std::min(s.width, s.height));
  // Corner radii stay above 0, so every ring keeps its corners' point count.
  auto ring = [&](glm::vec2 size, float radius) {
    return RoundedRect(size, std::max(radius, 1e-3f), segments);
  };
  const auto innerEdge = ring(inner, s.innerRadius);
  const auto innerTop = ring(inner + 2.0f * b, s.innerRadius + b);
  const auto outerTop = ring(s.size - 2.0f * b, s.cornerRadius - b);
  const auto outerEdge = ring(s.size, s.cornerRadius);
  const float face = -s.height;
  AddBand(m, innerEdge, 0.0f, innerEdge, face + b, kFacingCamera, false);
  AddBand(m, innerEdge, face + b, innerTop, face, kFacingCamera, false);
  AddBand(m, innerTop, face, outerTop, face, kFacingCamera, false);
  AddBand(m, outerTop, face, outerEdge, face + b, kFacingCamera, false);
  if (s.back > face + b) AddBand(m, outerEdge, face + b, outerEdge, s.back, kFacingCamera, false);
  if (s.floor) AddCap(m, {innerEdge, 0.0f, 0.0f, 0.0f, kFacingCamera, kBottom}, 0.0f, -kFacingCamera.h);
  return m;
}

Mesh BuildDisc(const DiscShape& s) {
  Mesh m;
  // Both heights are 0 and only the top cap is built: a flat sheet facing +y, with a hole when
  // innerRadius is above 0.
  AddPrism(m, {Circle(s.outerRadius, s.segments), s.innerRadius, 0.0f, 0.0f, kAroundY, kTop});
  return m;
}

std::shared_ptr<const Mesh> GearMesh(const GearShape& s) {
  return SharedMesh(fmt::format("gear {} {} {} {} {} {} {} {} {} {} {} {}", s.teeth, s.pitchRadius,
                                s.toothDepth, s.thickness, s.hubRadius, s.boreRadius, s.spokes,
                                s.rimWidth, s.bevel, s.webRecess, s.back, s.dome),
                    [&] { return BuildGear(s); });
}
std::shared_ptr<const Mesh> StarMesh(const StarShape& s) {
  return SharedMesh(fmt::format("star {} {} {} {} {} {} {}", s.arms, s.armLength, s.armWidth,
                                s.thickness, s.hubRadius, s.bevel, s.dome),
                    [&] { return BuildStar(s); });
}
std::shared_ptr<const Mesh> CylinderMesh(const CylinderShape& s) {
  return SharedMesh(fmt::format("cylinder {} {} {}", s.radius, s.height, s.segments),
                    [&] { return BuildCylinder(s); });
}
std::shared_ptr<const Mesh> SphereMesh(const SphereShape& s) {
  return SharedMesh(fmt::format("sphere {} {} {} {} {}", s.radius, s.segments, s.rings,
                                s.frontHalf, s.depthScale),
                    [&] { return BuildSphere(s); });
}
std::shared_ptr<const Mesh> BoxMesh(const BoxShape& s) {
  return SharedMesh(fmt::format("box {} {} {}", s.size.x, s.size.y, s.size.z),
                    [&] { return BuildBox(s); });
}
std::shared_ptr<const Mesh> RoundedQuadMesh(const RoundedQuadShape& s) {
  return SharedMesh(fmt::format("roundedquad {} {} {} {} {} {}", s.size.x, s.size.y,
                                s.cornerRadius, s.cornerSegments, s.depth, s.bevel),
                    [&] { return BuildRoundedQuad(s); });
}
std::shared_ptr<const Mesh> RimMesh(const RimShape& s) {
  return SharedMesh(fmt::format("rim {} {} {} {} {} {} {} {} {} {}", s.size.x, s.size.y,
                                s.cornerRadius, s.width, s.innerRadius, s.cornerSegments,
                                s.height, s.back, s.bevel, s.floor),
                    [&] { return BuildRim(s); });
}
std::shared_ptr<const Mesh> DiscMesh(const DiscShape& s) {
  return SharedMesh(fmt::format("disc {} {} {}", s.outerRadius, s.innerRadius, s.segments),
                    [&] { return BuildDisc(s); });
}

}  // namespace gf
