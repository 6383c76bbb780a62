/*
 * Keeps track of which material a renderer draws with: material_ is shared until material() swaps
 * in a clone, and ownMaterial_ records the swap so later calls return the same copy.
 */
#include "platform/render/MeshRenderer.h"

namespace gf {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), material_(std::move(material)) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownMaterial_ = false;
}

Material& MeshRenderer::material() {
  if (!ownMaterial_) {
    // With no material set there is nothing to clone, so a new one is made and the dereference
    // below holds.
    material_ = material_ ? material_->Clone() : std::make_shared<Material>("Default (Instance)");
    ownMaterial_ = true;
  }
  return *material_;
}

}  // namespace gf
