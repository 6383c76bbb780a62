// Draws a mesh with a material at its object's placement while the object is active. Renderers
// that share both mesh and material are drawn together in one instanced batch, each with its
// own colour tint; asking for material() gives this renderer its own copy, drawn on its own.
#pragma once

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <glm/vec4.hpp>

#include <memory>

namespace gf {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  // The material as drawn: the shared one, or this renderer's copy once it has one.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  // Drops any own copy.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy, made from the shared material on first call.
  Material& material();
  bool hasOwnMaterial() const { return ownMaterial_; }

  // Multiplies the material's "_Color" for this object only; keeps it in its batch.
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& color) { color_ = color; }

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
  glm::vec4 color_{1.0f};
};

}  // namespace gf
