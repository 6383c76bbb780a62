// Meshes drawn for one frame only, with no scene object behind them: ghosts and previews that
// reuse another object's mesh and material at another pose. A request shows in the frame it is
// made in; the requests of earlier frames are dropped. Once warm, submitting allocates nothing.
//
//   gf::DrawMeshNow(renderer->mesh(), renderer->sharedMaterial(), matrix, {1, 1, 1, 0.5f});
#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <span>

namespace gf {

struct ImmediateDraw {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
  glm::mat4 matrix{1.0f};  // local to world
  glm::vec4 color{1.0f};   // tint; alpha below 1 draws it blended
};

// Nothing is drawn for a missing mesh or material.
void DrawMeshNow(const std::shared_ptr<const Mesh>& mesh,
                 const std::shared_ptr<Material>& material, const glm::mat4& matrix,
                 const glm::vec4& color = glm::vec4(1.0f));
// The requests of the current frame, in order of submission.
std::span<const ImmediateDraw> ImmediateDraws();
// Drops every request (tests).
void ClearImmediateDraws();

}  // namespace gf
