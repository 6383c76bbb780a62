// Stand-in scenery for the board: a rounded tile under every open cell, and the soft gradient
// the camera clears to behind the whole machine.
#pragma once

#include <glm/vec3.hpp>

#include <span>

namespace gf {
class Camera;
class GameObject;
class Transform;
}  // namespace gf

// A new object "BoardTiles" under parent with one tile centred on each cell centre (world
// points in the board plane z = 0). Destroy it and build again when cells open.
gf::GameObject* BuildBoardTiles(gf::Transform* parent, std::span<const glm::vec3> cellCentres);

// The backdrop gradient behind the board and the tower.
void PaintBoardBackground(gf::Camera& camera);
