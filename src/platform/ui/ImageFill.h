// The part of an image a fill amount shows, as triangles in the unit square (0, 0 lower-left):
// a bar that grows from one edge, or a pie that sweeps around the centre from one edge's middle
// (radial, from the top by default, clockwise unless told otherwise).
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace gf {

enum class FillMethod { Horizontal, Vertical, Radial };
// Horizontal: Left/Right; Vertical: Bottom/Top; Radial: where the sweep starts.
enum class FillOrigin { Left, Right, Bottom, Top };

// Three points a triangle; an amount of 0 or below gives none, 1 or above the whole square.
void FillTriangles(FillMethod method, FillOrigin origin, float amount, bool clockwise,
                   std::vector<glm::vec2>& out);

}  // namespace gf
