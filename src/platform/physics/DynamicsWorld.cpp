/*
 * Runs four stages of Bullet's discrete step in cheaper form, and hands a stage or a single body
 * back to Bullet where the short form does not apply. The motion prediction writes the
 * interpolation transform of dynamic bodies, and the bounds update later reads its origin to cover
 * where a sphere is going. The constraint stage passes this step's union-find to islands_, between
 * the solver's prepareSolve and allSolved.
 */
#include "platform/physics/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace gf {

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.isStaticOrKinematicObject()) continue;
    // applyDamping scales both speeds, so one non-zero factor is enough to need it. It comes
    // before the prediction, which reads the damped velocity.
    if (body.getLinearDamping() != 0.0f || body.getAngularDamping() != 0.0f) body.applyDamping(timeStep);
    if (body.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      // Bullet's own first step of the prediction, which is all a sphere's bounds read.
      body.getInterpolationWorldTransform().setOrigin(body.getWorldTransform().getOrigin() +
                                                      body.getLinearVelocity() * timeStep);
    } else {
      // Other shapes' bounds can depend on how they are turned, so the predicted rotation is
      // needed too.
      body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
    }
  }
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    // One body with a threshold sends the whole stage to Bullet, which walks the bodies itself;
    // hence the return from inside the loop.
    if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0.0f) {
      btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
      return;
    }
  }
  // Contacts predicted in an earlier step would otherwise outlive the last threshold being set
  // back to zero.
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1.0f);
}

void DynamicsWorld::updateAabbs() {
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  const bool swept = getDispatchInfo().m_useContinuous;
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject& body = *m_collisionObjects[i];
    if (!m_forceUpdateAllAabbs && !body.isActive()) continue;
    const btCollisionShape& shape = *body.getCollisionShape();
    if (shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE || !swept ||
        body.getInternalType() != btCollisionObject::CO_RIGID_BODY || body.isStaticOrKinematicObject()) {
      updateSingleAabb(&body);
      continue;
    }
    // Bullet's box for a moving body covers its pose now and its predicted pose.
    const btScalar margin = static_cast<const btSphereShape&>(shape).btSphereShape::getMargin();
    // A Bullet sphere's margin is its radius. With radius 0.18 and a threshold of 0.02, a ball
    // going from x = 1 to x = 1.1 gets bounds from 0.8 to 1.3.
    const btVector3 extent(margin, margin, margin);
    btVector3 min = body.getWorldTransform().getOrigin() - extent;
    btVector3 max = body.getWorldTransform().getOrigin() + extent;
    min -= threshold;
    max += threshold;
    btVector3 min2 = body.getInterpolationWorldTransform().getOrigin() - extent;
    btVector3 max2 = body.getInterpolationWorldTransform().getOrigin() + extent;
    min2 -= threshold;
    max2 += threshold;
    min.setMin(min2);
    max.setMax(max2);
    // A squared diagonal of 1e12 is a length of a million units. Bounds holding NaN fail this
    // comparison as well and take the other branch.
    if ((max - min).length2() < btScalar(1e12)) {
      m_broadphasePairCache->setAabb(body.getBroadphaseHandle(), min, max, m_dispatcher1);
    } else {
      updateSingleAabb(&body);  // Bullet's own answer to a box out of bounds
    }
  }
}

// Joints, one unsplit island and deterministic pair order are Bullet's own cases; the game has none.
void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  if (getNumConstraints() > 0 || !m_islandManager->getSplitIslands() || getDispatchInfo().m_deterministicOverlappingPairs) {
    btDiscreteDynamicsWorld::solveConstraints(solverInfo);
    return;
  }
  m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
  islands_.Solve(m_islandManager->getUnionFind(), *this, *getDispatcher(), *m_constraintSolver, solverInfo,
                 getDebugDrawer());
  m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace gf
