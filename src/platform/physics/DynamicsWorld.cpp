#include "platform/physics/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace gf {

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.isStaticOrKinematicObject()) continue;
    if (body.getLinearDamping() != 0.0f || body.getAngularDamping() != 0.0f) body.applyDamping(timeStep);
    if (body.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      // Bullet's own first step of the prediction, which is all a sphere's bounds read.
      body.getInterpolationWorldTransform().setOrigin(body.getWorldTransform().getOrigin() +
                                                      body.getLinearVelocity() * timeStep);
    } else {
      body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
    }
  }
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0.0f) {
      btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
      return;
    }
  }
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1.0f);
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
