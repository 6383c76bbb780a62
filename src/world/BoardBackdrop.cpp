#include "world/BoardBackdrop.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"

namespace {

std::shared_ptr<gf::Material> TileMaterial(const char* name, const glm::vec4& color) {
  auto m = gf::Material::Shared(name);
  m->SetColor("_Color", color);
  m->SetFloat("_Metallic", 0.05f);
  m->SetFloat("_Smoothness", 0.35f);
  return m;
}

}  // namespace

gf::GameObject* BuildBoardTiles(gf::Transform* parent, std::span<const glm::vec3> cellCentres) {
  gf::GameObject* tiles = gf::GameObject::Create("BoardTiles", parent);
  // A slab behind the board plane with a lighter inset face, so each cell reads as a socket.
  const auto slab = gf::RoundedQuadMesh({{1.3f, 1.3f}, 0.24f, 6, 0.18f});
  const auto inset = gf::RoundedQuadMesh({{1.08f, 1.08f}, 0.18f, 6, 0.0f});
  const auto slabMaterial = TileMaterial("BoardTile", {0.80f, 0.84f, 0.92f, 1.0f});
  const auto insetMaterial = TileMaterial("BoardTileInset", {0.91f, 0.93f, 0.97f, 1.0f});
  for (const glm::vec3& centre : cellCentres) {
    gf::GameObject* tile = gf::GameObject::Create("tile", &tiles->transform());
    tile->transform().SetPosition({centre.x, centre.y, 0.0f});
    tile->AddComponent<gf::MeshRenderer>(slab, slabMaterial);
    gf::GameObject* face = gf::GameObject::Create("inset", &tile->transform());
    face->transform().SetLocalPosition({0.0f, 0.0f, -0.01f});
    face->AddComponent<gf::MeshRenderer>(inset, insetMaterial);
  }
  return tiles;
}

void PaintBoardBackground(gf::Camera& camera) {
  camera.SetBackground({0.56f, 0.74f, 0.95f, 1.0f}, {0.90f, 0.86f, 0.96f, 1.0f});
}
