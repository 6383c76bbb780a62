// Bullet's split of the contacts into simulation islands and their solve, step for step as
// Bullet's island manager and its in-place island callback do it, but with each contact manifold's
// island read once instead of at every comparison of the sort that groups them: that sort walks
// from each manifold to its bodies, far apart in memory, and was a tenth of a full board's step.
// The sort is Bullet's own quicksort, so the manifolds keep Bullet's order within an island and the
// solver meets every contact in the same order. Worlds with joints, one unsplit island or
// deterministic pair order stay with Bullet's own code (see DynamicsWorld).
// Private to the physics sources.
#pragma once

#include <vector>

class btCollisionObject;
class btCollisionWorld;
class btConstraintSolver;
class btDispatcher;
class btIDebugDraw;
class btPersistentManifold;
class btUnionFind;
struct btContactSolverInfo;

namespace gf {

class Islands {
 public:
  Islands();

  // Wakes or puts to sleep whole islands, then solves the awake ones' contacts in batches of at
  // least the solver's minimum batch size. The union-find must hold this step's islands.
  void Solve(btUnionFind& islands, btCollisionWorld& world, btDispatcher& dispatcher, btConstraintSolver& solver,
             btContactSolverInfo& info, btIDebugDraw* debugDrawer);

 private:
  struct Keyed {
    int island;
    btPersistentManifold* manifold;
  };

  void UpdateSleeping(btUnionFind& islands, btCollisionWorld& world);
  void GatherManifolds(btDispatcher& dispatcher);
  // Bullet's quicksort of the manifolds by island, comparison for comparison and swap for swap.
  static void Sort(Keyed* manifolds, int lo, int hi);
  void Flush(btDispatcher& dispatcher, btConstraintSolver& solver, btContactSolverInfo& info,
             btIDebugDraw* debugDrawer);

  std::vector<Keyed> manifolds_;
  std::vector<btCollisionObject*> islandBodies_;
  // The batch that goes to the solver next.
  std::vector<btCollisionObject*> bodies_;
  std::vector<btPersistentManifold*> batch_;
};

}  // namespace gf
