/*
 * Groups the step's contact manifolds by simulation island and gives the solver the awake islands
 * in batches. Solve settles which islands sleep, gathers the manifolds that need a response and
 * sorts them by island. Gathering can wake bodies, so it has to follow the sleep pass and precede
 * the choice of islands to solve. Bodies and manifolds then both run in rising island order, so
 * one forward walk matches them.
 */
#include "platform/physics/Islands.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btUnionFind.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>

#include <utility>

namespace gf {
namespace {

// Static and kinematic bodies carry a negative tag, so the island comes from the other body: a rod
// tagged -1 against a ball tagged 7 gives 7.
int IslandOf(const btPersistentManifold& manifold) {
  const int tag0 = manifold.getBody0()->getIslandTag();
  return tag0 >= 0 ? tag0 : manifold.getBody1()->getIslandTag();
}

// Narrower than Bullet's isActive(): a body in WANTS_DEACTIVATION is active there but does not
// keep its island awake here.
bool Awake(const btCollisionObject& body) {
  return body.getActivationState() == ACTIVE_TAG || body.getActivationState() == DISABLE_DEACTIVATION;
}

// Manifolds and bodies a busy tower holds; the lists grow past it once and stay grown.
constexpr size_t kReserved = 8192;

}  // namespace

Islands::Islands() {
  manifolds_.reserve(kReserved);
  islandBodies_.reserve(kReserved);
  bodies_.reserve(kReserved);
  batch_.reserve(kReserved);
}

void Islands::Solve(btUnionFind& islands, btCollisionWorld& world, btDispatcher& dispatcher, btConstraintSolver& solver,
                    btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
  islands.sortIslands();
  UpdateSleeping(islands, world);
  GatherManifolds(dispatcher);
  const int numManifolds = static_cast<int>(manifolds_.size());
  if (numManifolds > 1) Sort(manifolds_.data(), 0, numManifolds - 1);

  btCollisionObjectArray& objects = world.getCollisionObjectArray();
  const int numElements = islands.getNumElements();
  bodies_.clear();
  batch_.clear();
  int firstManifold = 0;
  for (int start = 0, end = 0; start < numElements; start = end) {
    const int island = islands.getElement(start).m_id;
    bool sleeping = true;
    islandBodies_.clear();
    for (end = start; end < numElements && islands.getElement(end).m_id == island; ++end) {
      // m_sz is the object's index in the world's array here, not the size of a set.
      btCollisionObject* body = objects[islands.getElement(end).m_sz];
      islandBodies_.push_back(body);
      if (body->isActive()) sleeping = false;
    }
    int lastManifold = firstManifold;
    while (lastManifold < numManifolds && manifolds_[lastManifold].island == island) ++lastManifold;
    if (!sleeping) {
      bodies_.insert(bodies_.end(), islandBodies_.begin(), islandBodies_.end());
      for (int i = firstManifold; i < lastManifold; ++i) batch_.push_back(manifolds_[i].manifold);
      // The batch must exceed the minimum, not just reach it. With a minimum of 128, awake islands
      // of 50, 60 and 30 contacts bring it to 50, 110 and 140, so all three are solved together
      // after the third.
      if (info.m_minimumSolverBatchSize <= 1 || static_cast<int>(batch_.size()) > info.m_minimumSolverBatchSize) {
        Flush(dispatcher, solver, info, debugDrawer);
      }
    }
    // Moves on for a sleeping island too, so that its manifolds do not block the match for the
    // next one.
    firstManifold = lastManifold;
  }
  Flush(dispatcher, solver, info, debugDrawer);
}

void Islands::UpdateSleeping(btUnionFind& islands, btCollisionWorld& world) {
  btCollisionObjectArray& objects = world.getCollisionObjectArray();
  const int numElements = islands.getNumElements();
  for (int start = 0, end = 0; start < numElements; start = end) {
    const int island = islands.getElement(start).m_id;
    for (end = start + 1; end < numElements && islands.getElement(end).m_id == island; ++end) {
    }
    bool allSleeping = true;
    for (int i = start; i < end && allSleeping; ++i) {
      const btCollisionObject& body = *objects[islands.getElement(i).m_sz];
      if (body.getIslandTag() == island && Awake(body)) allSleeping = false;
    }
    for (int i = start; i < end; ++i) {
      btCollisionObject& body = *objects[islands.getElement(i).m_sz];
      if (body.getIslandTag() != island) continue;
      if (allSleeping) {
        body.setActivationState(ISLAND_SLEEPING);
      } else if (body.getActivationState() == ISLAND_SLEEPING) {
        // The body counts as active again and is simulated with its island, but does not hold the
        // island awake by itself.
        body.setActivationState(WANTS_DEACTIVATION);
        body.setDeactivationTime(0.0f);
      }
    }
  }
}

// A kinematic body touching a sleeping one wakes it, in the manifolds' order, as it is met.
void Islands::GatherManifolds(btDispatcher& dispatcher) {
  manifolds_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // Bullet's manifolds name their bodies as const; the wake-up below is Bullet's own.
    auto* body0 = const_cast<btCollisionObject*>(manifold->getBody0());
    auto* body1 = const_cast<btCollisionObject*>(manifold->getBody1());
    // Judged as the walk stands: a body woken by an earlier manifold no longer counts as asleep,
    // while a pair skipped before one of its bodies wakes stays out of this solve.
    if (body0->getActivationState() == ISLAND_SLEEPING && body1->getActivationState() == ISLAND_SLEEPING) continue;
    if (body0->isKinematicObject() && body0->getActivationState() != ISLAND_SLEEPING && body0->hasContactResponse()) {
      body1->activate();
    }
    if (body1->isKinematicObject() && body1->getActivationState() != ISLAND_SLEEPING && body1->hasContactResponse()) {
      body0->activate();
    }
    if (dispatcher.needsResponse(body0, body1)) manifolds_.push_back({IslandOf(*manifold), manifold});
  }
}

void Islands::Sort(Keyed* manifolds, int lo, int hi) {
  int i = lo;
  int j = hi;
  const int pivot = manifolds[(lo + hi) / 2].island;
  do {
    while (manifolds[i].island < pivot) ++i;
    while (pivot < manifolds[j].island) --j;
    if (i <= j) {
      // Equal keys are swapped as well, so two manifolds of one island can trade places. Another
      // algorithm, even a stable one, could therefore change the order in which the solver meets
      // the contacts.
      std::swap(manifolds[i], manifolds[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) Sort(manifolds, lo, j);
  if (i < hi) Sort(manifolds, i, hi);
}

// Bullet hands the solver its last batch even when it is empty.
void Islands::Flush(btDispatcher& dispatcher, btConstraintSolver& solver, btContactSolverInfo& info,
                    btIDebugDraw* debugDrawer) {
  solver.solveGroup(bodies_.empty() ? nullptr : bodies_.data(), static_cast<int>(bodies_.size()),
                    batch_.empty() ? nullptr : batch_.data(), static_cast<int>(batch_.size()), nullptr, 0, info,
                    debugDrawer, &dispatcher);
  // Both lists empty together, so no island is handed over twice; clear() keeps their room for the
  // next batch.
  bodies_.clear();
  batch_.clear();
}

}  // namespace gf
