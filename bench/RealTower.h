// The game's own tower for the tower benchmarks: a world type's layout at a layer count, with its
// funnel, walls, deflectors and arms, built through the game's managers; and a copy of every
// collider in it as a plain Bullet body, so that plain Bullet can step the same shapes.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace real_tower {

// Heights, world units: balls start above the top row and are out below the lowest one.
struct Span {
  float topY;
  float outY;
};

// A fresh process state with the tower of worldType (0 to 2) grown to layers.
Span Build(int worldType, int layers);
// Tears the tower down again.
void TearDown();

// The scene's colliders (not the balls' and not the triggers) as static bodies in world.
class BulletCopy {
 public:
  explicit BulletCopy(btDiscreteDynamicsWorld& world);
  ~BulletCopy();
  BulletCopy(const BulletCopy&) = delete;
  BulletCopy& operator=(const BulletCopy&) = delete;

 private:
  btDiscreteDynamicsWorld& world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

}  // namespace real_tower
