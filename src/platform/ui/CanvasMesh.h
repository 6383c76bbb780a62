// Builds the triangles of one canvas: its tree walked in drawing order (parents before
// children, siblings in order), inactive objects and invisible groups skipped.
#pragma once

#include <glm/vec2.hpp>

namespace gf {

class Canvas;
class UiMesh;

void BuildCanvasMesh(const Canvas& canvas, glm::ivec2 screen, UiMesh& mesh);

}  // namespace gf
