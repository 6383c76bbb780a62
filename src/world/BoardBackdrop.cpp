#include "world/BoardBackdrop.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/ModelKit.h"

using namespace gf::model_kit;

gf::GameObject* BuildBoardTiles(gf::Transform* parent, std::span<const glm::vec3> cellCentres) {
  gf::GameObject* tiles = gf::GameObject::Create("BoardTiles", parent);
  // A slab behind the board plane with a lighter inset face, so each cell reads as a socket.
  const auto slab = gf::RoundedQuadMesh({{1.3f, 1.3f}, 0.24f, 6, 0.18f});
  const auto inset = gf::RoundedQuadMesh({{1.08f, 1.08f}, 0.18f, 6, 0.0f});
  const auto slabMaterial = Paint("BoardTile", {{0.80f, 0.84f, 0.92f, 1.0f}, 0.05f, 0.35f});
  const auto insetMaterial = Paint("BoardTileInset", {{0.91f, 0.93f, 0.97f, 1.0f}, 0.05f, 0.35f});
  for (const glm::vec3& centre : cellCentres) {
    gf::GameObject* tile = Shape("tile", &tiles->transform(), slab, slabMaterial);
    tile->transform().SetPosition({centre.x, centre.y, 0.0f});  // the cells are in world space
    Shape("inset", &tile->transform(), inset, insetMaterial, {0.0f, 0.0f, -0.01f});
  }
  return tiles;
}

void PaintBoardBackground(gf::Camera& camera) {
  camera.SetBackground({0.56f, 0.74f, 0.95f, 1.0f}, {0.90f, 0.86f, 0.96f, 1.0f});
}
