#include "platform/physics/ConvexShortcuts.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <new>

namespace gf {
namespace {

struct CorePoint {
  btVector3 point;
  btVector3 normal;
  btScalar gap;  // negative inside the core
};

// The nearest point of a solid cylinder (axis `up`, centred at the origin) to p, the unit
// direction from there to p, and the gap.
CorePoint NearestOnCore(const btVector3& p, int up, btScalar radius, btScalar halfHeight) {
  btVector3 radial = p;
  radial[up] = 0.0f;
  const btScalar along = p[up];
  const btScalar rho = radial.length();
  const bool outsideRadially = rho > radius;
  if (outsideRadially || btFabs(along) > halfHeight) {
    btVector3 core = outsideRadially ? radial * (radius / rho) : radial;
    core[up] = btClamped(along, -halfHeight, halfHeight);
    const btVector3 out = p - core;
    const btScalar gap = out.length();
    return {core, out / gap, gap};
  }
  // Inside: out through the nearer of the side and the end.
  const btScalar sideDepth = radius - rho;
  const btScalar endDepth = halfHeight - btFabs(along);
  btVector3 normal(0.0f, 0.0f, 0.0f);
  if (endDepth < sideDepth) {
    normal[up] = along < 0.0f ? -1.0f : 1.0f;
    btVector3 core = p;
    core[up] = normal[up] * halfHeight;
    return {core, normal, -endDepth};
  }
  if (rho > SIMD_EPSILON) {
    normal = radial / rho;
  } else {
    normal[(up + 1) % 3] = 1.0f;
  }
  btVector3 core = normal * radius;
  core[up] = along;
  return {core, normal, -sideDepth};
}

// The convex test's distance is never below the true one by more than rounding (its closest point
// lies on a simplex of support points, inside the shapes' difference), so a pair whose true gap
// exceeds the contact reach by this much gives no contact point.
constexpr btScalar kApartSlack = 1e-3f;

bool SphereCylinderApart(const btCollisionObjectWrapper& sphere, const btCollisionObjectWrapper& cylinder,
                         btScalar reach) {
  const auto& ball = static_cast<const btSphereShape&>(*sphere.getCollisionShape());
  const auto& rod = static_cast<const btCylinderShape&>(*cylinder.getCollisionShape());
  const SphereCylinderContact c = MeasureSphereCylinder(sphere.getWorldTransform().getOrigin(), ball.getRadius(), rod,
                                                        cylinder.getWorldTransform());
  return c.distance > reach + kApartSlack;
}

// Bullet's box is its core (the half extents less the margin) swept by a ball of the margin.
bool SphereBoxApart(const btCollisionObjectWrapper& sphere, const btCollisionObjectWrapper& box, btScalar reach) {
  const auto& ball = static_cast<const btSphereShape&>(*sphere.getCollisionShape());
  const auto& shape = static_cast<const btBoxShape&>(*box.getCollisionShape());
  const btVector3 p = box.getWorldTransform().invXform(sphere.getWorldTransform().getOrigin());
  const btVector3& core = shape.getHalfExtentsWithoutMargin();
  const btVector3 nearest(btClamped(p.x(), -core.x(), core.x()), btClamped(p.y(), -core.y(), core.y()),
                          btClamped(p.z(), -core.z(), core.z()));
  return (p - nearest).length() - shape.getMargin() - ball.getRadius() > reach + kApartSlack;
}

// Two solid bodies that no contact can move; a trigger still wants to hear of a kinematic mover.
bool NeitherMovesItself(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
  const btCollisionObject& x = *a.getCollisionObject();
  const btCollisionObject& y = *b.getCollisionObject();
  return x.isStaticOrKinematicObject() && y.isStaticOrKinematicObject() && x.hasContactResponse() &&
         y.hasContactResponse();
}

// Stateless, like the one Bullet's default configuration hands its convex test.
btGjkEpaPenetrationDepthSolver& PenetrationSolver() {
  static btGjkEpaPenetrationDepthSolver solver;
  return solver;
}

enum class Pair { SphereCylinder, CylinderSphere, SphereBox, BoxSphere, Other };

class ShortcutConvexAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  ShortcutConvexAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, Pair pair)
      : btActivatingCollisionAlgorithm(ci, body0, body1), pair_(pair) {}

  ~ShortcutConvexAlgorithm() override {
    if (manifold_ != nullptr) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    // Made on first use and in the pair's order, as Bullet's convex algorithm does.
    if (manifold_ == nullptr) {
      manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    }
    result->setPersistentManifold(manifold_);
    if (!Skippable(*body0, *body1, result->m_closestPointDistanceThreshold)) {
      RunConvexTest(*body0, *body1, info, *result);
    }
    result->refreshContactPoints();
  }

  // Continuous collision is not used.
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ != nullptr) manifolds.push_back(manifold_);
  }

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(Pair pair) : pair(pair) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
      void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ShortcutConvexAlgorithm));
      return new (memory) ShortcutConvexAlgorithm(ci, body0, body1, pair);
    }
    Pair pair;
  };

 private:
  bool Skippable(const btCollisionObjectWrapper& body0, const btCollisionObjectWrapper& body1,
                 btScalar closestPointReach) const {
    if (NeitherMovesItself(body0, body1)) return true;
    const btScalar reach = manifold_->getContactBreakingThreshold() + closestPointReach;
    switch (pair_) {
      case Pair::SphereCylinder: return SphereCylinderApart(body0, body1, reach);
      case Pair::CylinderSphere: return SphereCylinderApart(body1, body0, reach);
      case Pair::SphereBox: return SphereBoxApart(body0, body1, reach);
      case Pair::BoxSphere: return SphereBoxApart(body1, body0, reach);
      case Pair::Other: return false;
    }
    return false;
  }

  // Exactly as Bullet's convex–convex algorithm calls it for a pair that is not two polyhedra,
  // with its default of no perturbed extra queries.
  void RunConvexTest(const btCollisionObjectWrapper& body0, const btCollisionObjectWrapper& body1,
                     const btDispatcherInfo& info, btManifoldResult& result) const {
    const auto* shape0 = static_cast<const btConvexShape*>(body0.getCollisionShape());
    const auto* shape1 = static_cast<const btConvexShape*>(body1.getCollisionShape());
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector gjk(shape0, shape1, &simplex, &PenetrationSolver());
    gjk.setMinkowskiA(shape0);
    gjk.setMinkowskiB(shape1);
    btGjkPairDetector::ClosestPointInput input;
    input.m_maximumDistanceSquared = shape0->getMargin() + shape1->getMargin() +
                                     manifold_->getContactBreakingThreshold() + result.m_closestPointDistanceThreshold;
    input.m_maximumDistanceSquared *= input.m_maximumDistanceSquared;
    input.m_transformA = body0.getWorldTransform();
    input.m_transformB = body1.getWorldTransform();
    gjk.getClosestPoints(input, result, info.m_debugDraw);
  }

  btPersistentManifold* manifold_ = nullptr;
  Pair pair_;
};

}  // namespace

SphereCylinderContact MeasureSphereCylinder(const btVector3& sphereCentre, btScalar sphereRadius,
                                            const btCylinderShape& cylinder, const btTransform& cylinderPose) {
  const int up = cylinder.getUpAxis();
  // Bullet's cylinders take their radius from the first other axis (y for an x cylinder).
  const int across = up == 0 ? 1 : 0;
  const btVector3& core = cylinder.getHalfExtentsWithoutMargin();
  const btScalar margin = cylinder.getMargin();
  const CorePoint near = NearestOnCore(cylinderPose.invXform(sphereCentre), up, core[across], core[up]);
  const btVector3 normal = cylinderPose.getBasis() * near.normal;
  return {cylinderPose(near.point + near.normal * margin), normal, near.gap - margin - sphereRadius};
}

void UseConvexShortcuts(btCollisionDispatcher& dispatcher) {
  static ShortcutConvexAlgorithm::CreateFunc sphereCylinder(Pair::SphereCylinder);
  static ShortcutConvexAlgorithm::CreateFunc cylinderSphere(Pair::CylinderSphere);
  static ShortcutConvexAlgorithm::CreateFunc sphereBox(Pair::SphereBox);
  static ShortcutConvexAlgorithm::CreateFunc boxSphere(Pair::BoxSphere);
  static ShortcutConvexAlgorithm::CreateFunc other(Pair::Other);
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, &sphereCylinder);
  dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &cylinderSphere);
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, &other);
  dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &other);
}

}  // namespace gf
