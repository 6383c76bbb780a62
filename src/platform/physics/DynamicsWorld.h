// Bullet's discrete world, spared three kinds of work per moving body and step that cannot change
// what the game's bodies do:
// - damping: Bullet scales every moving body's speeds by two powers of (1 − damping) a step; with
//   no damping the factor is exactly one, so a body without damping is left as it is;
// - the pose prediction for continuous collision: before each step Bullet predicts every moving
//   body's next pose to sweep the fast ones; unless some body sets a swept-sphere threshold (no
//   game body does) the prediction, a third of the pose integration's cost, is skipped and only
//   its reset of the hit fraction kept;
// - a sphere's turn in the pose prediction before collision: its bounds read only the predicted
//   position, and the turn is read elsewhere only by continuous dispatch (never used) or, for a
//   body the step left asleep, never; an awake body's prediction is overwritten when the step
//   moves it.
// A moving sphere's bounds are worked out in place, with the same sums as Bullet's sphere and
// world, sparing two virtual calls a ball and step.
// Contacts are solved by island through Islands, which spares Bullet's sort of them most of its
// memory reads.
// Private to the physics sources.
#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/physics/Islands.h"

namespace gf {

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;
  void solveConstraints(btContactSolverInfo& solverInfo) override;
  void updateAabbs() override;

 private:
  Islands islands_;
};

}  // namespace gf
