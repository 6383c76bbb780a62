/*
 * Build has the game's managers create one world type's tower, and TearDown undoes it. BulletCopy
 * walks the live scene from its roots, and ShapeOf decides for each enabled collider whether it
 * gets a Bullet shape. Accepted shapes become static bodies in the caller's world, with the
 * collider's friction, bounciness, layer and mask. Transforms are read once, in the constructor,
 * so the tower must be built first and later moves in the scene do not reach the copy.
 */
#include "RealTower.h"

#include "DropProbe.h"
#include "gears/GearWorldInfoMgr.h"
#include "frame/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tower/BallViewMgr.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderViewMgr.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "tower/TowerShape.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace real_tower {

Span Build(int worldType, int layers) {
  PrepareDropProbe();
  GearWorldInfoMgr::Instance().SetCurWorldIndex(worldType);
  // The loop can add layers but not take any away, and it must finish before the SetUp calls
  // below, which build from the grown record.
  CylinderWorldInfo& info = CylinderWorldInfoMgr::Instance().GetCylinderWorldInfo(worldType);
  while (info.TrueLayerNum() < layers) info.AddCylineder();
  CylinderPosMgr::Instance().SetUp();
  CylinderViewMgr::Instance().SetUp();
  return {TowerShape::RowY(0) + TowerShape::RowGap,
          TowerShape::RowY(layers - 1) - 2.0f * TowerShape::RowGap};
}

void TearDown() {
  // The views go off while physics, singletons and scene still exist; the resets follow.
  BallViewMgr::Instance().SetOff();
  CylinderViewMgr::Instance().SetOff();
  gf::PhysicsWorld::Get().Reset();
  ResetAllSingletons();
  gf::Scene::Get().Reset();
}

namespace {

btVector3 Bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// The collider's shape at its object's world scale, or nullptr for one the copy leaves out.
std::unique_ptr<btCollisionShape> ShapeOf(const gf::Collider& c, const glm::vec3& scale) {
  // No Rigidbody means a fixed collider and a kinematic one is not moved by forces, so both kinds
  // are kept.
  const gf::Rigidbody* body = c.attachedRigidbody();
  if (c.isTrigger() || (body != nullptr && !body->isKinematic())) return nullptr;  // balls, triggers
  if (const auto* rod = dynamic_cast<const gf::CylinderCollider*>(&c)) {
    // Radius on all three axes, then half the height along the rod: radius 0.2, height 3, axis Z
    // gives (0.2, 0.2, 1.5).
    glm::vec3 half(rod->radius());
    half[static_cast<int>(rod->axis())] = 0.5f * rod->height();
    // A mirrored object has a negative scale, which must not become a negative half extent.
    half *= glm::abs(scale);
    switch (rod->axis()) {
      case gf::Axis::X: return std::make_unique<btCylinderShapeX>(Bt(half));
      case gf::Axis::Y: return std::make_unique<btCylinderShape>(Bt(half));
      case gf::Axis::Z: return std::make_unique<btCylinderShapeZ>(Bt(half));
    }
  }
  if (const auto* box = dynamic_cast<const gf::BoxCollider*>(&c)) {
    return std::make_unique<btBoxShape>(Bt(0.5f * box->size() * glm::abs(scale)));
  }
  if (const auto* sphere = dynamic_cast<const gf::SphereCollider*>(&c)) {
    return std::make_unique<btSphereShape>(sphere->radius() * glm::abs(scale.x));
  }
  return nullptr;
}

}  // namespace

BulletCopy::BulletCopy(btDiscreteDynamicsWorld& world) : world_(world) {
  auto visit = [&](auto& self, gf::GameObject& object) -> void {
    // Returning here skips the children too.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      const auto* c = dynamic_cast<const gf::Collider*>(component.get());
      if (c == nullptr || !c->enabled()) continue;
      const gf::Transform& t = object.transform();
      std::unique_ptr<btCollisionShape> shape = ShapeOf(*c, t.lossyScale());
      if (!shape) continue;
      // Mass 0 makes the body static. It holds a bare pointer to the shape, which shapes_ takes
      // over below.
      auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(0.0f, nullptr, shape.get()));
      const glm::quat r = t.rotation();
      body->setWorldTransform(btTransform(btQuaternion(r.x, r.y, r.z, r.w), Bt(t.position())));
      body->setFriction(c->friction());
      body->setRestitution(c->bounciness());
      world_.addRigidBody(body.get(), static_cast<int>(c->layer()), static_cast<int>(c->mask()));
      shapes_.push_back(std::move(shape));
    }
    for (gf::Transform* child : object.transform().children()) self(self, child->gameObject());
  };
  for (gf::GameObject* root : gf::Scene::Get().roots()) visit(visit, *root);
}

BulletCopy::~BulletCopy() {
  // The world keeps bare pointers, so the bodies leave it before they are freed; the world must
  // therefore outlive this object. bodies_ is declared after shapes_ and so is destroyed first.
  for (auto& body : bodies_) world_.removeRigidBody(body.get());
}

}  // namespace real_tower
