// Procedural shapes for the game's models, each described by a small struct whose defaults fit
// the board (cell size 1.4, gear pitch radius 0.7). Build* makes a fresh mesh; the *Mesh
// functions return the one shared mesh for those parameters.
//
// Round shapes (gear, star, cylinder, disc) stand on the local y axis, centred on y = 0, so a
// gear turns with a local rotation (0, angle, 0). Flat shapes (rounded quad) lie in the local
// x-y plane and face −z, toward the camera. A gear's first tooth points along +x.
#pragma once

#include "platform/render/Mesh.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace gf {

struct GearShape {
  int teeth = 8;
  float pitchRadius = 0.7f;  // where neighbours' teeth meet
  float toothDepth = 0.18f;  // tip radius minus root radius
  float thickness = 0.2f;
  float hubRadius = 0.22f;
  float boreRadius = 0.07f;  // 0: no hole
  int spokes = 0;            // 0: a solid wheel
  float rimWidth = 0.1f;     // ring inside the teeth, with spokes or a web
  float bevel = 0.0f;        // chamfer round the front edges of the teeth, rim and hub
  float webRecess = 0.0f;    // without spokes: how far the web inside the rim sits below it
  bool back = true;          // false: no back faces, for a wheel only ever seen from the front
  float dome = 0.0f;         // front faces shade as if rounded: their normals lean this far out
};

struct StarShape {
  int arms = 4;
  float armLength = 0.75f;  // centre to tip
  float armWidth = 0.3f;
  float thickness = 0.22f;
  float hubRadius = 0.24f;
  float bevel = 0.0f;  // chamfer round the front edges
  float dome = 0.0f;   // front faces shade as if rounded: their normals lean this far out
};

struct CylinderShape {
  float radius = 0.5f;
  float height = 1.0f;
  int segments = 32;
};

struct SphereShape {
  float radius = 0.5f;
  int segments = 32;  // around y
  int rings = 16;     // pole to pole
  // Only the half facing the camera (−z): all a camera-facing ball shows, at half the cost.
  bool frontHalf = false;
  // With frontHalf, below 1 makes a lens: squashed along z to this share of its depth but with
  // a sphere's normals, so it shades as a ball; lenses a hair apart in depth never cut through
  // each other as overlapping spheres do.
  float depthScale = 1.0f;
};

struct BoxShape {
  glm::vec3 size{1.0f};
};

struct RoundedQuadShape {
  glm::vec2 size{1.0f};
  float cornerRadius = 0.1f;
  int cornerSegments = 6;
  float depth = 0.0f;  // 0: a single face; otherwise a slab from z = 0 (front) to z = depth
  float bevel = 0.0f;  // a slab's chamfer round its front edge
};

// A raised border round a rounded rectangle, lying in the x-y plane like a rounded quad: its
// face stands height in front of z = 0 (toward the camera), chamfered on both edges, and its
// inner wall runs back to z = 0, where a floor may close it. A board's frame, or a cell's
// socket sunk into its tile.
struct RimShape {
  glm::vec2 size{1.0f};      // outside
  float cornerRadius = 0.1f;
  float width = 0.1f;        // of the border
  float innerRadius = 0.05f;  // the opening's corners
  int cornerSegments = 6;
  float height = 0.1f;
  float back = 0.0f;         // the outside wall reaches back to this z
  float bevel = 0.02f;
  bool floor = false;
};

struct DiscShape {
  float outerRadius = 0.5f;
  float innerRadius = 0.0f;  // above 0: a ring
  int segments = 48;
};

Mesh BuildGear(const GearShape& shape);
Mesh BuildStar(const StarShape& shape);
Mesh BuildCylinder(const CylinderShape& shape);
Mesh BuildSphere(const SphereShape& shape);
Mesh BuildBox(const BoxShape& shape);
Mesh BuildRoundedQuad(const RoundedQuadShape& shape);
Mesh BuildRim(const RimShape& shape);
// Faces +y only.
Mesh BuildDisc(const DiscShape& shape);

std::shared_ptr<const Mesh> GearMesh(const GearShape& shape);
std::shared_ptr<const Mesh> StarMesh(const StarShape& shape);
std::shared_ptr<const Mesh> CylinderMesh(const CylinderShape& shape);
std::shared_ptr<const Mesh> SphereMesh(const SphereShape& shape);
std::shared_ptr<const Mesh> BoxMesh(const BoxShape& shape);
std::shared_ptr<const Mesh> RoundedQuadMesh(const RoundedQuadShape& shape);
std::shared_ptr<const Mesh> RimMesh(const RimShape& shape);
std::shared_ptr<const Mesh> DiscMesh(const DiscShape& shape);

}  // namespace gf
