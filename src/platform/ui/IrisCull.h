// The iris of a screen transition: the part of a rectangle outside a circle about a centre,
// as triangles in the unit square (0, 0 lower-left). An image whose material carries
// "_CullProcess" draws only this part: 1 leaves the whole rectangle clear, 0 covers all of it;
// "_CullCenter_x" and "_CullCenter_y" place the centre as fractions of the rectangle.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace gf {

class Material;

inline constexpr const char* kCullProcess = "_CullProcess";
inline constexpr const char* kCullCenterX = "_CullCenter_x";
inline constexpr const char* kCullCenterY = "_CullCenter_y";

// size: the rectangle in canvas units, so that the hole stays round on any aspect.
void IrisTriangles(glm::vec2 size, glm::vec2 center, float process, std::vector<glm::vec2>& out);
// The iris of a material, or false when it has no "_CullProcess".
bool IrisOf(const Material& material, glm::vec2 size, std::vector<glm::vec2>& out);

}  // namespace gf
