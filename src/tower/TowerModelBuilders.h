// Private to the tower's model factories: one builder per template, each making a new object
// tree under parent (registered by RegisterTowerModels).
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace gf {
class GameObject;
class Transform;
}  // namespace gf

// TowerStructureModels.cpp
gf::GameObject* BuildBallArea(int32_t worldType, gf::Transform* parent);
gf::GameObject* BuildLayerObject(int32_t worldType, gf::Transform* parent);

// TowerFootModels.cpp
// The catch tray and base under the last shown of layers (the layer pieces, top down).
gf::GameObject* BuildTowerFoot(gf::Transform* parent, std::vector<gf::GameObject*> layers);

// TowerObstacleModels.cpp
gf::GameObject* BuildBumper(gf::Transform* parent, const glm::vec3& position);
// An arm hanging on the left (or right) wall whose pivot is at pivot.
gf::GameObject* BuildArm(gf::Transform* parent, const glm::vec3& pivot, bool onLeftWall);

// TowerPieceModels.cpp
gf::GameObject* BuildCylinder(gf::Transform* parent);
gf::GameObject* BuildBall(int modelNumber, gf::Transform* parent);
gf::GameObject* BuildRainbowBall(gf::Transform* parent);
gf::GameObject* BuildNewFloor(gf::Transform* parent);
gf::GameObject* BuildCoinCount(gf::Transform* parent);
gf::GameObject* BuildFloorUnlockFx(gf::Transform* parent);
